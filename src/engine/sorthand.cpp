/*
 * Rebuilds a hand in sorted order by looking for each card of the pack in turn, suit by suit and
 * rank by rank, and copying the matches into fresh arrays.
 */
#include "engine/sorthand.h"

namespace engine {

std::array<Suit, SuitCount> SuitOrder(Strain trump)
{
    using enum Suit;
    switch (trump) {
    case Strain::Clubs:
        return {Hearts, Spades, Diamonds, Clubs};
    case Strain::Diamonds:
        return {Clubs, Hearts, Spades, Diamonds};
    case Strain::Hearts:
        return {Clubs, Diamonds, Spades, Hearts};
    default:
        return {Hearts, Clubs, Diamonds, Spades};
    }
}

int SortHand(HandSlots& hand, HandSlotMarks* marks, Strain trump)
{
    HandSlots sorted{};
    HandSlotMarks sortedMarks{};
    sortedMarks.fill(PlayedMark);
    int n = 0;
    for (const Suit s : SuitOrder(trump))
        for (int r = 1; r <= RankCount; ++r)
            for (int k = 1; k <= HandSize; ++k)
                if (hand[k] == Card(static_cast<Rank>(r), s)) {
                    // Slots emptied by play match nothing, so the held cards close up into 1..n
                    // and the marks behind them stay PlayedMark.
                    ++n;
                    sorted[n] = hand[k];
                    if (marks) sortedMarks[n] = (*marks)[k];
                }
    hand = sorted;
    if (marks) *marks = sortedMarks;
    return n;
}

} // namespace engine
