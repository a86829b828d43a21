#include "engine/sorthand.h"

namespace engine {

const std::array<Suit, SuitCount>& SortOrder(Strain trump)
{
    using enum Suit;
    static constexpr std::array<Suit, SuitCount> spadesLast{Hearts, Clubs, Diamonds, Spades};
    static constexpr std::array<Suit, SuitCount> clubsLast{Hearts, Spades, Diamonds, Clubs};
    static constexpr std::array<Suit, SuitCount> diamondsLast{Clubs, Hearts, Spades, Diamonds};
    static constexpr std::array<Suit, SuitCount> heartsLast{Clubs, Diamonds, Spades, Hearts};
    switch (trump) {
    case Strain::Clubs:
        return clubsLast;
    case Strain::Diamonds:
        return diamondsLast;
    case Strain::Hearts:
        return heartsLast;
    default:
        return spadesLast;
    }
}

void SortHand(HandSlots& hand, HandSlotMarks& marks, Strain trump, std::uint8_t& count)
{
    HandSlots sorted{};
    HandSlotMarks sortedMarks{};
    sortedMarks.fill(PlayedMark);
    int n = 0;
    for (Suit suit : SortOrder(trump))
        for (int r = 1; r <= RankCount; ++r)
            for (int k = 1; k <= HandSize; ++k)
                if (hand[k].suit() == suit && hand[k].rank() == static_cast<Rank>(r)) {
                    ++n;
                    sorted[n] = hand[k];
                    sortedMarks[n] = marks[k];
                    hand[k] = NoCard;
                }
    hand = sorted;
    marks = sortedMarks;
    count = static_cast<std::uint8_t>(n);
}

} // namespace engine
