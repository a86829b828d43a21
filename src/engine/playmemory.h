#pragma once
// What each screen position is known not to hold: every card played so far, and every card of
// a suit in which it failed to follow. The computer's sampled deals respect these lists.
#include "engine/dealstate.h"

namespace engine {

// Adds the card to the list unless it is there already (into the first free slot).
void AddKnownCard(Card card, CardList52& list);

// After TrickCards[place] was put down: every list learns the card; a card off the led suit
// shows its player void there.
void PlayMemory(DealState& d, int place);

// Empties all four lists (the start of a deal).
void ClearPlayMemory(DealState& d);

} // namespace engine
