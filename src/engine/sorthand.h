#pragma once
// The bridge order of a hand: grouped by suit with the trump suit last (spades last also without a
// trump) and the colours alternating, ascending by rank within a suit, the empty slots at the end.
// The table draws hands in this order and the play search relies on it.
#include "engine/dealstate.h"

namespace engine {

// The four suits left to right for this trump (no trump sorts like spades).
std::array<Suit, SuitCount> SuitOrder(Strain trump);

// Regroups the hand in place (its marks travel with the cards when given) and returns the
// number of cards it holds.
int SortHand(HandSlots& hand, HandSlotMarks* marks, Strain trump);

} // namespace engine
