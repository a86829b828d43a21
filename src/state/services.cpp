/*
 * Holds the one set of shared hooks, built on first use with logNotice in place.
 */
#include "state/services.h"

SharedServices& sharedServices()
{
    static SharedServices s;
    return s;
}
