/*
 * Supplies the play search with quick judgements on a position: which cards are interchangeable,
 * roughly how the remaining tricks divide, and who wins a finished trick. Hands in slots are
 * reduced to rank bit sets per suit, on which gaps and top cards are found with bit tests. The
 * overloads taking whole hands build these sets and pass them to the ones that work on sets.
 * Nothing is kept between calls and no argument is changed, so the order of calls does not matter.
 */
#include "engine/searchhelpers.h"

#include <algorithm>

#include "engine/trickplay.h"

namespace engine {

namespace {

// num / den rounded to the nearest integer, halves to even, for num >= 0 and den > 0: the exact
// value of the real quotient, so the leaf estimate never depends on floating-point noise.
int roundedQuotient(int num, int den)
{
    const int q = num / den;
    const int twice = 2 * (num % den);
    // A tie moves up only from an odd quotient: 5 / 2 gives 2, while 7 / 2 gives 4.
    if (twice > den || (twice == den && q % 2 == 1)) return q + 1;
    return q;
}

// Which hand holds the rank of the suit: 0..3, or -1.
int holderOf(const std::array<SuitRanks, 4>& hands, Suit s, int rank)
{
    for (int i = 0; i < 4; ++i)
        if (hands[static_cast<std::size_t>(i)].of(s) & (1u << rank)) return i;
    return -1;
}

} // namespace

SlotSet EquivalentSlots(const SearchHand& own, const SuitRanks& others)
{
    SlotSet skip = 0;
    Card previous;
    for (int v = 1; v <= HandSize; ++v) {
        const Card c = own[v];
        // Empty slots leave previous alone, so cards already played do not separate their
        // neighbours.
        if (c.isEmpty()) continue;
        if (previous.isCard() && previous.suit() == c.suit()) {
            const int lo = std::min(previous.rankValue(), c.rankValue());
            const int hi = std::max(previous.rankValue(), c.rankValue());
            // The ranks strictly between the two.
            const unsigned between = ((1u << hi) - 1) & ~((1u << (lo + 1)) - 1);
            // For ranks 5 and 8 the mask holds bits 6 and 7; if nobody else has either, the later
            // card is skipped. Adjacent ranks give an empty mask and always match. The test works
            // whichever of the two is higher.
            if ((others.of(c.suit()) & between) == 0) skip |= slotBit(v);
        }
        // Moves on even after a skipped card, so a run such as Q, K, A leaves only its first slot
        // to try.
        previous = c;
    }
    return skip;
}

SlotSet EquivalentSlots(const SearchHand& h1, const SearchHand& h2, const SearchHand& h3,
                        const SearchHand& h4, const SearchTrick& trick)
{
    SuitRanks others = ranksOf(h2);
    others |= ranksOf(h3);
    others |= ranksOf(h4);
    // Cards in the current trick still separate two own cards, because one may beat them and the
    // other not.
    others |= ranksOf(trick);
    return EquivalentSlots(h1, others);
}

TrickSplit EstimateTricks(const std::array<SuitRanks, 4>& hands, int cardsOfH1, Strain trump)
{
    const Suit trumpSuit = suitOf(trump);
    // Once no hand holds a trump, the suits are judged as in no trump.
    const bool noTrumpLike =
        trumpSuit == Suit::None ||
        std::all_of(hands.begin(), hands.end(), [&](const SuitRanks& h) { return h.of(trumpSuit) == 0; });
    int sumA = 0;
    int sumB = 0;
    for (const Suit s : AllSuits) {
        std::array<int, 4> count{};
        for (std::size_t i = 0; i < 4; ++i)
            count[i] = hands[i].count(s);

        // The top run: the side of the first card met owns it; its further cards count for their
        // hands until a card of the other side ends it.
        std::array<int, 4> top{};
        int runSide = -1;
        for (int r = RankCount; r >= 1; --r) {
            const int holder = holderOf(hands, s, r);
            if (holder < 0) continue;
            if (runSide < 0) {
                // The first card only fixes the owner and is not counted: A, K, Q in hand 0 give
                // top[0] = 2.
                runSide = holder % 2;
                continue;
            }
            if (holder % 2 != runSide) break;
            ++top[static_cast<std::size_t>(holder)];
        }

        const int e = std::max(count[0], count[2]);
        const int f = std::max(count[1], count[3]);
        // State 1 means that hands 0 and 2 have the longest holding, or an equal one, and enough
        // run cards to cover either opponent's length; state 2 is the mirror case. With A, K, Q in
        // hand 0 against two cards in each opposing hand, the run count is 2, e is 3, f is 2, and
        // the state is 1.
        int state = 0;
        if (e >= f && top[0] + top[2] >= count[1] && top[0] + top[2] >= count[3]) state = 1;
        if (f >= e && top[1] + top[3] >= count[0] && top[1] + top[3] >= count[2]) state = 2;

        // The top min(E, F) cards of the suit, shared out by who holds them.
        int sharedA = 0;
        int sharedB = 0;
        for (int r = RankCount, m = std::min(e, f); r >= 1 && sharedA + sharedB < m; --r) {
            const int holder = holderOf(hands, s, r);
            if (holder < 0) continue;
            (holder % 2 == 0 ? sharedA : sharedB) += 1;
        }

        // In trumps a side in control counts the full length of its longer hand. Otherwise the
        // longer side gets the difference, 2 for e = 5 and f = 3, on top of the shared top cards.
        if (s == trumpSuit) {
            if (state == 1) {
                sumA += e;
            } else if (state == 2) {
                sumB += f;
            } else {
                (e > f ? sumA : sumB) += e > f ? e - f : f - e;
                sumA += sharedA;
                sumB += sharedB;
            }
        } else if (noTrumpLike) {
            if (state == 1 && count[0] + count[2] > 0) {
                sumA += e;
            } else if (state == 0) {
                sumA += sharedA;
                sumB += sharedB;
            }
        } else {
            sumA += sharedA;
            sumB += sharedB;
        }
    }
    // Avoids dividing by zero. Each half is rounded on its own, so the two need not add up to the
    // hand: 3 cards give 2 and 2.
    if (sumA + sumB == 0) return {roundedQuotient(cardsOfH1, 2), roundedQuotient(cardsOfH1, 2)};
    // Sums of 3 and 1 with 6 cards give 18 / 4 and 6 / 4, rounded to 4 and 2.
    return {roundedQuotient(sumA * cardsOfH1, sumA + sumB), roundedQuotient(sumB * cardsOfH1, sumA + sumB)};
}

TrickSplit EstimateTricks(const SearchHand& h1, const SearchHand& h2, const SearchHand& h3,
                          const SearchHand& h4, Strain trump)
{
    return EstimateTricks({ranksOf(h1), ranksOf(h2), ranksOf(h3), ranksOf(h4)}, CountCards(h1), trump);
}

int SearchTrickWinner(const SearchTrick& trick, Strain trump)
{
    return WinningSlot(trick, trump);
}

int CountCards(const SearchHand& hand)
{
    return static_cast<int>(std::count_if(hand.begin(), hand.end(), [](Card c) { return c.isCard(); }));
}

int LowestRank(const ResultList& results)
{
    int low = NoResult;
    for (const std::uint8_t r : results)
        if (r != NoResult && (low == NoResult || r < low)) low = r;
    return low;
}

int HighestRank(const ResultList& results)
{
    // NoResult is larger than any trick count, so it needs its own test below, or no real value
    // could replace it.
    int high = NoResult;
    for (const std::uint8_t r : results)
        if (r != NoResult && (high == NoResult || r > high)) high = r;
    return high;
}

int NthRankInSuit(std::uint16_t ranks, int n)
{
    // n drops only on ranks that are held: with ranks 13 and 11 and n = 2 the answer is 11.
    for (int r = RankCount; r >= 1; --r)
        if ((ranks & (1u << r)) && --n == 0) return r;
    return 0;
}

int NthRankInSuit(const SearchHand& hand, Suit suit, int n)
{
    return NthRankInSuit(ranksOf(hand).of(suit), n);
}

unsigned char RankChar(int rankValue)
{
    return rankValue >= 1 && rankValue <= RankCount ? rankChar(static_cast<Rank>(rankValue)) : 0;
}

} // namespace engine
