/*
 * Creates the shared records state on first call and returns that same object afterwards.
 */
#include "records/recordsstate.h"

RecordsState& recordsState()
{
    static RecordsState state;
    return state;
}
