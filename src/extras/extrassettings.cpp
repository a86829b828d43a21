#include "extras/extrassettings.h"

namespace extras {

ExtrasSettings& extrasSettings()
{
    static ExtrasSettings settings;
    return settings;
}

} // namespace extras
