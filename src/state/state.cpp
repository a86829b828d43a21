/*
 * Holds the program's one SharedState, built on first call and returned by reference.
 */
#include "state/state.h"

SharedState& shared()
{
    static SharedState state;
    return state;
}
