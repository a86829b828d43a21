#include "app/installwindows.h"

#include "app/commandwindows.h"
#include "app/form1.h"
#include "app/services.h"
#include "online/ui/formstat.h"
#include "online/ui/fstat.h"

namespace app {

void InstallCommandWindows(TForm1&)
{
    CommandWindows& w = services().windows;
    w.OpenWorldStatistics = ShowGlobalStatistics;
    w.OpenLocalStatistics = ShowStatistics;
}

} // namespace app
