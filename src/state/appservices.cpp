/*
 * Keeps one Services object, built with its do-nothing defaults on first use.
 */
#include "state/appservices.h"

namespace app {

Services& services()
{
    static Services s;
    return s;
}

} // namespace app
