/*
 * Gives every caller the same mutable deal.
 */
#include "engine/dealstate.h"

namespace engine {

DealState& deal()
{
    // Static, so the returned reference outlives the call.
    static DealState state;
    return state;
}

} // namespace engine
