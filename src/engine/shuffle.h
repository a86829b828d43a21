#pragma once
// Shuffling the deck, dealing it into the four hands and setting up the state of a new deal.
#include "engine/dealstate.h"
#include "engine/random.h"

namespace engine {

// A new uniform permutation of the 52 cards into DeckCards, all DeckMarks 0.
void ShuffleDeck(DealState& d, Random& random);

// Each seat's quarter of the deck into the hand of that seat's screen position (deck 1-13 South,
// 14-26 North, 27-39 West, 40-52 East) with their marks; every CardsLeft 13.
void DealHands(DealState& d);

// The state of a deal about to start: the trick, the auction, the roles and the play memory
// emptied, dealer, vulnerability and PositionSeat from DealCounter and LocalPlayer, GamePhase
// at the dealer's position, DealStage 1. The hands and the deck are left as they are.
void ResetForDeal(DealState& d);

} // namespace engine
