#pragma once
// The deal of the two hands the computer cannot see, for one sample: every layout of the unseen
// cards that agrees with what the play has shown is equally likely.
#include <cstdint>

#include "engine/random.h"
#include "engine/searchhelpers.h"

namespace engine {

// A set of cards: bit i for the card of index i (1..52).
using CardMask = std::uint64_t;
constexpr CardMask cardBit(Card c)
{
    return CardMask{1} << c.index();
}

// The cards that may lie in a hidden hand: not in the own or the seen hand (slots 1..13) and
// not in the hand's known-absent list.
CardMask HiddenCandidates(const HandSlots& own, const HandSlots& seen, const CardList52& absent);

struct HiddenHands
{
    SearchHand A{};
    SearchHand B{};
};

// Deals kA cards to A and kB to B from their candidates, drawn directly among the layouts in
// which each hand gets only its own candidates (no redrawing). Returns false when no such layout
// exists (the candidates contradict the card counts); the hands are then filled as far as the
// candidates allow, so the caller still has a deal to search. Cards stand in index order.
bool DrawHiddenHands(CardMask candidatesA, CardMask candidatesB, int kA, int kB, Random& random,
                     HiddenHands& out);

} // namespace engine
