#pragma once
// The order in which a hand is shown and searched: grouped by suit, the trump suit last and the
// colours alternating, two up to ace within a suit, the empty slots at the end.
#include <cstdint>

#include "engine/dealstate.h"

namespace engine {

// The suits left to right for a trump (no trump orders as spades do).
const std::array<Suit, SuitCount>& SortOrder(Strain trump);

// Regroups the hand and its marks in place; count receives the number of cards found. Slots that
// hold no card do not survive: they end up empty, with the mark 99, after the cards.
void SortHand(HandSlots& hand, HandSlotMarks& marks, Strain trump, std::uint8_t& count);

} // namespace engine
