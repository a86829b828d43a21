#include "app/installwindows.h"

#include "app/commandwindows.h"
#include "app/form1.h"
#include "app/services.h"
#include "app/ui/formconv.h"
#include "app/ui/formcount.h"
#include "app/ui/formspeed.h"
#include "online/ui/formchat.h"
#include "online/ui/formserverread.h"
#include "online/ui/formstat.h"
#include "online/ui/fstat.h"

namespace app {

void InstallCommandWindows(TForm1&)
{
    CommandWindows& w = services().windows;
    w.OpenWorldStatistics = ShowGlobalStatistics;
    w.OpenLocalStatistics = ShowStatistics;
    w.OpenServerRead = online::ui::ShowServerReadOn;
    w.OpenSpeed = ShowSpeedDialog;
    w.OpenGeneralScore = ShowGeneralScore;
    w.OpenZoneMap = ShowZoneMap;
    w.OpenChatWindow = online::ui::ShowChatWindow;
    w.ChatWindowShown = online::ui::ChatWindowShown;
}

} // namespace app
