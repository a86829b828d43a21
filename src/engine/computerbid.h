#pragma once
// The computer's call during the auction: a rule-based bidder with no system and no memory
// beyond the auction table. It estimates the tricks of its four suits, picks a strain from its
// two longest suits, reads a level off the opening or the response ladder, and over an auction
// it cannot outbid considers a penalty double or, over the opponents' game, a sacrifice.
#include "engine/dealstate.h"

namespace engine {

// Writes the call of the hand at this screen position into Torg (the slot that is its turn)
// and may set the position's OverbidMark. LastCalls must be current (TorgRefresh keeps it so).
void ComputerBid(DealState& d, Position position);

// The call ComputerBid would make, without writing it; sacrifice tells whether it is a
// sacrifice bid (the OverbidMark case).
struct ComputerCall
{
    CallCode Call = CallCode::Pass;
    bool Sacrifice = false;
};
ComputerCall ComputerCallFor(DealState& d, Position position);

} // namespace engine
