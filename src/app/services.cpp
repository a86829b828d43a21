/*
 * Holds the program's single Services object, built on the first call.
 */
#include "app/services.h"

namespace app {

Services& services()
{
    static Services s;
    return s;
}

} // namespace app
