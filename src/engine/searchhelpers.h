#pragma once
// The small routines the play search is built from: the equivalent cards a hand need not try,
// the quick trick estimate at the leaves, the winner of a complete trick, counting and ranking
// over result lists.
#include <array>
#include <bit>
#include <cstdint>

#include "engine/dealstate.h"

namespace engine {

// Hands inside the search: 13 slots, ranks ascending within a suit by slot (the bridge order).
using SearchHand = HandSlots;
// The cards of the current trick in the order played; empty beyond them.
using SearchTrick = OneBased<Card, 4>;
// Per own slot, a trick count; NoResult marks a slot without a value.
using ResultList = OneBased<std::uint8_t, HandSize>;
constexpr std::uint8_t NoResult = 20;
// A set of slots 1..13: bit v stands for slot v.
using SlotSet = std::uint16_t;
constexpr SlotSet slotBit(int v)
{
    return static_cast<SlotSet>(1u << v);
}

// The ranks held, by suit: bit r of bits[suit] stands for RankValue r.
struct SuitRanks
{
    std::array<std::uint16_t, SuitCount + 1> bits{};

    void add(Card c)
    {
        bits[static_cast<std::size_t>(c.suit())] |= static_cast<std::uint16_t>(1u << c.rankValue());
    }
    void remove(Card c)
    {
        bits[static_cast<std::size_t>(c.suit())] &= static_cast<std::uint16_t>(~(1u << c.rankValue()));
    }
    std::uint16_t of(Suit s) const { return bits[static_cast<std::size_t>(s)]; }
    int count(Suit s) const { return std::popcount(of(s)); }
    // Highest and lowest RankValue held in the suit, 0 for a void.
    int highest(Suit s) const { return of(s) ? std::bit_width(of(s)) - 1 : 0; }
    int lowest(Suit s) const { return of(s) ? std::countr_zero(of(s)) : 0; }
    SuitRanks& operator|=(const SuitRanks& o)
    {
        for (std::size_t i = 0; i < bits.size(); ++i)
            bits[i] |= o.bits[i];
        return *this;
    }
};

template <int N> SuitRanks ranksOf(const OneBased<Card, N>& cards)
{
    SuitRanks r;
    for (const Card c : cards)
        if (c.isCard()) r.add(c);
    return r;
}

// The later card of each pair of own cards of a suit with nothing between them in the other
// hands or the trick (others): playing it is the same as playing the card before it.
SlotSet EquivalentSlots(const SearchHand& own, const SuitRanks& others);
SlotSet EquivalentSlots(const SearchHand& h1, const SearchHand& h2, const SearchHand& h3,
                        const SearchHand& h4, const SearchTrick& trick);

// Tricks of the side of H1 and H3 (mine) and of H2 and H4 (theirs) by a quick count of top cards
// and lengths, scaled to the cards H1 holds. H1 is the hand to move.
struct TrickSplit
{
    int mine = 0;
    int theirs = 0;
};
TrickSplit EstimateTricks(const std::array<SuitRanks, 4>& hands, int cardsOfH1, Strain trump);
TrickSplit EstimateTricks(const SearchHand& h1, const SearchHand& h2, const SearchHand& h3,
                          const SearchHand& h4, Strain trump);

// The place 1..4 in a complete trick of the winning card.
int SearchTrickWinner(const SearchTrick& trick, Strain trump);

int CountCards(const SearchHand& hand);
// The smallest and largest values that are not NoResult; NoResult when there are none.
int LowestRank(const ResultList& results);
int HighestRank(const ResultList& results);
// The RankValue of the n-th highest card of the suit (n >= 1); 0 when the hand holds fewer.
int NthRankInSuit(const SearchHand& hand, Suit suit, int n);
int NthRankInSuit(std::uint16_t ranks, int n);
// The rank character of a card code for RankValue 1..13; 0 otherwise.
unsigned char RankChar(int rankValue);

} // namespace engine
