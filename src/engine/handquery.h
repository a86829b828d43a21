#pragma once
// Small questions about what a hand, a card list or a trick holds. Empty slots never match a
// card or a suit and are never counted or ranked. Rank answers are RankValues 1..13, 0 for none.
#include "engine/types.h"

namespace engine {

namespace detail {
template <int N> constexpr int lastSlot(int limit)
{
    return N < limit ? N : limit;
}
} // namespace detail

// The card is in slots 1..13 (CardInSlots13), 1..52 (CardInSlots52) or anywhere in a hand.
template <int N> constexpr int SlotOfCard(Card card, const OneBased<Card, N>& cards, int limit = 13)
{
    if (card.isEmpty()) return 0;
    for (int i = 1; i <= detail::lastSlot<N>(limit); ++i)
        if (cards[i] == card) return i;
    return 0;
}
template <int N> constexpr bool CardInSlots13(const OneBased<Card, N>& cards, Card card)
{
    return SlotOfCard(card, cards, 13) != 0;
}
template <int N> constexpr bool CardInSlots52(const OneBased<Card, N>& cards, Card card)
{
    return SlotOfCard(card, cards, 52) != 0;
}
template <int N> constexpr bool CardInHand(const OneBased<Card, N>& hand, Card card)
{
    return SlotOfCard(card, hand, N) != 0;
}

template <int N> constexpr int CountSuit(const OneBased<Card, N>& hand, Suit suit, int limit = N)
{
    int n = 0;
    for (int i = 1; i <= detail::lastSlot<N>(limit); ++i)
        if (hand[i].isCard() && hand[i].suit() == suit) ++n;
    return n;
}
template <int N> constexpr bool SuitInSlots13(const OneBased<Card, N>& cards, Suit suit)
{
    return CountSuit(cards, suit, 13) != 0;
}
template <int N> constexpr bool SuitInHand(const OneBased<Card, N>& hand, Suit suit)
{
    return CountSuit(hand, suit) != 0;
}

// The highest RankValue of the suit among cards 1..13 (MaxRankInSuit) or the whole hand.
template <int N> constexpr int MaxRankInSuit(const OneBased<Card, N>& cards, Suit suit, int limit = 13)
{
    int best = 0;
    for (int i = 1; i <= detail::lastSlot<N>(limit); ++i)
        if (cards[i].isCard() && cards[i].suit() == suit && cards[i].rankValue() > best)
            best = cards[i].rankValue();
    return best;
}
template <int N> constexpr int HandMaxRankInSuit(const OneBased<Card, N>& hand, Suit suit)
{
    return MaxRankInSuit(hand, suit, N);
}
// The lowest RankValue of the suit in the hand; 0 for a void.
template <int N> constexpr int HandMinRankInSuit(const OneBased<Card, N>& hand, Suit suit)
{
    int low = 15;
    for (int i = 1; i <= N; ++i)
        if (hand[i].isCard() && hand[i].suit() == suit && hand[i].rankValue() < low)
            low = hand[i].rankValue();
    return low == 15 ? 0 : low;
}
// The highest card of the suit among cards 1..13; NoCard when there is none.
template <int N> constexpr Card HighestOfSuit(const OneBased<Card, N>& cards, Suit suit)
{
    const int r = MaxRankInSuit(cards, suit, 13);
    return r == 0 ? NoCard : Card(static_cast<Rank>(r), suit);
}

// The highest RankValue in the trick among the cards of this suit.
constexpr int TrickHighInSuit(const OneBased<Card, 4>& trick, Suit suit)
{
    return MaxRankInSuit(trick, suit, 4);
}
// The rank to beat within the led suit (trumps are not looked at).
constexpr int TrickWinnerRank(const OneBased<Card, 4>& trick)
{
    return trick[1].isCard() ? TrickHighInSuit(trick, trick[1].suit()) : 0;
}

} // namespace engine
