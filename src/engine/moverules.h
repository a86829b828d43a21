#pragma once
// Whether a call or a card from a place at the table is legal now: the one answer that the
// window's clicks, the local-network host and the tournament table server all ask. Who acts
// for a place (this machine, a guest, a server seat) is the caller's own question.
#include "engine/dealstate.h"

namespace engine {

// The player at `from` may make this call now: the auction waits for his call, and the call is
// a pass, a bid above every bid so far, a double of an opponent's undoubled bid or a redouble
// of an opponent's double.
bool CallLegalNow(const DealState& d, Position from, CallCode call);

// The player at `from` may play the card in this slot now: a hand is to play and `from` plays
// its cards (the declarer plays the dummy's), the trick has room, the slot holds a card, and the
// card follows the led suit when the hand holds one.
bool CardLegalNow(const DealState& d, Position from, int slot);

} // namespace engine
