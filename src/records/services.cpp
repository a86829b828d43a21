/*
 * Holds the one table of hooks, built with its defaults on first use.
 */
#include "records/services.h"

namespace records {

Services& services()
{
    static Services s;
    return s;
}

} // namespace records
