#pragma once
// Known deals for the play search tests: random endings from a seed, hands written as in PBN,
// and the double-dummy answer of the libdds oracle.
#include <dds/dll.h>

#include <string>

#include "engine/handquery.h"
#include "engine/pbn.h"
#include "engine/random.h"
#include "engine/sorthand.h"
#include "engine/tricksearch.h"

namespace searchtest {

using namespace engine;

// One hand in PBN suit order "S.H.D.C", sorted in the bridge order of the trump.
inline SearchHand hand(std::string_view pbn, Strain trump = Strain::NoTrump)
{
    SearchHand h{};
    int slot = 0;
    std::size_t suit = 0;
    constexpr Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    constexpr std::string_view ranks = "23456789TJQKA";
    for (const char c : pbn) {
        if (c == '.') {
            ++suit;
            continue;
        }
        h[++slot] = Card(static_cast<Rank>(ranks.find(c) + 1), suits[suit]);
    }
    SortHand(h, nullptr, trump);
    return h;
}

// An ending: each seat's hand (by table seat), the trump and the leader.
struct Ending
{
    BySeat<SearchHand> hands{};
    Strain trump = Strain::NoTrump;
    Seat leader = Seat::North;
};

// k cards a hand from a shuffled deck, a random strain and leader.
inline Ending randomEnding(Random& random, int k)
{
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = i + 1;
    for (int i = 51; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(random.below(i + 1))]);
    Ending e;
    e.trump = static_cast<Strain>(1 + random.below(5));
    e.leader = static_cast<Seat>(1 + random.below(4));
    for (int s = 1; s <= 4; ++s) {
        for (int c = 1; c <= k; ++c)
            e.hands[s][c] = Card::fromIndex(deck[static_cast<std::size_t>((s - 1) * k + c - 1)]);
        SortHand(e.hands[s], nullptr, e.trump);
    }
    return e;
}

// The hands in play order from the leader.
inline std::array<SearchHand, 4> handsFromLeader(const Ending& e)
{
    std::array<SearchHand, 4> hands{};
    for (int i = 0; i < 4; ++i)
        hands[static_cast<std::size_t>(i)] = e.hands[nextSeat(e.leader, i)];
    return hands;
}

// The search root with the leader to move at the start of a trick.
inline TrickSearch::Root rootOf(const Ending& e)
{
    TrickSearch::Root r;
    r.Hands = handsFromLeader(e);
    r.Trump = e.trump;
    r.Place = 1;
    r.Label = 1;
    return r;
}

// The most tricks the leader's side takes with best play, by the search run exactly.
inline int searchValue(TrickSearch& search, const Ending& e, bool cacheOn)
{
    SearchSettings exact;
    exact.CacheOn = cacheOn;
    exact.SearchSingleChoice = true;
    search.cache().clear();
    return HighestRank(search.SearchTricks(rootOf(e), exact).Results);
}

// The same by libdds; tricks, where given, receives the tricks its search played out (its
// count of nodes).
inline int ddsValue(const Ending& e, int* tricks = nullptr)
{
    static const bool ready = [] {
        SetResources(200, 1);
        return true;
    }();
    (void)ready;
    ::deal dl{};
    // libdds: trump 0 spades, 1 hearts, 2 diamonds, 3 clubs, 4 no trump; hands 0 N, 1 E, 2 S, 3 W.
    const auto ddsSuit = [](Suit s) {
        switch (s) {
        case Suit::Spades:
            return 0;
        case Suit::Hearts:
            return 1;
        case Suit::Diamonds:
            return 2;
        default:
            return 3;
        }
    };
    const auto ddsHand = [](Seat s) { return platform::mod(toInt(s) - 2, 4); };
    dl.trump = e.trump == Strain::NoTrump ? 4 : ddsSuit(suitOf(e.trump));
    dl.first = ddsHand(e.leader);
    for (int s = 1; s <= 4; ++s)
        for (const Card c : e.hands[s])
            if (c.isCard())
                dl.remainCards[ddsHand(static_cast<Seat>(s))][ddsSuit(c.suit())] |= 1u << (c.rankValue() + 1);
    futureTricks ft{};
    const int rc = SolveBoard(dl, -1, 1, 1, &ft, 0);
    if (tricks) *tricks = ft.nodes;
    return rc == RETURN_NO_FAULT ? ft.score[0] : -1;
}

} // namespace searchtest
