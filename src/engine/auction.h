#pragma once
// The auction: which calls are legal, when it is over, which bid is the contract and who
// declares it. The routines change the deal only; the table session and the view show it.
#include <string_view>

#include "engine/dealstate.h"

namespace engine {

// The highest bid in Torg (None when there is none); sets DeclarerPosition for it: the first
// of the bidding side to name the final strain.
CallCode TorgMaxBid(DealState& d);

// A call followed by three passes; four passes end it passed out, three at the start do not.
bool TorgFinished(const DealState& d);

// What a refresh found: the latest call (None in an empty auction), which the caller sends on
// when it was made on this machine, and the highest bid, above which the bidding box offers bids.
struct AuctionRefreshed
{
    CallCode latest = CallCode::None;
    CallCode maxBid = CallCode::None;
};

// Runs after every call: refreshes LastCalls, DoubleMode and AuctionOver, and at the end fixes
// the contract, trump, doubling, roles and dummy. Draws, voices and sends nothing.
AuctionRefreshed TorgRefresh(DealState& d);

// Enters a call of this seat into the next slot of Torg in time order (the dealer's slot of
// round 1 when the auction is empty). False when it is not that seat's turn or the auction is
// full or over.
bool AddCall(DealState& d, Seat seat, CallCode call);

// After a call: the turn passes to the next position to call.
void NextCaller(DealState& d);

// The seat whose turn it is to call (the dealer's seat in an empty auction).
Seat SeatToCall(const DealState& d);

// Whether the next caller may make this call: a pass, a bid above every bid so far, a double
// of an opponent's undoubled bid (DoubleMode 1), a redouble of an opponent's double (DoubleMode 2).
bool CallAllowed(const DealState& d, CallCode call);

// The voice of a call: "WDiPass", "WDiPlay" below game level, "WPlMore" at game level and for
// doubles; empty for no call.
std::string_view CallSound(CallCode call);

} // namespace engine
