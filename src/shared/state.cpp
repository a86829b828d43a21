/*
 * Holds the single SharedState, built on the first call to shared().
 */
#include "shared/state.h"

SharedState& shared()
{
    static SharedState state;
    return state;
}
