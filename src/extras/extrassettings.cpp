#include "extras/extrassettings.h"

namespace extras {

ExtrasSettings& extrasSettings()
{
    static ExtrasSettings settings;
    return settings;
}

Services& services()
{
    static Services hooks;
    return hooks;
}

} // namespace extras
