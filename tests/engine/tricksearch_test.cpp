#include "engine/tricksearch.h"

#include <gtest/gtest.h>

#include "searchfixtures.h"

namespace {

using namespace engine;
using namespace searchtest;

// Endings of 2..6 cards a hand: seven-card endings take the unpruned search up to a minute.
#ifdef BRIDGE_SANITIZE
constexpr int EndingsPerLength = 8;
constexpr int SixCardEndings = 2;
#else
constexpr int EndingsPerLength = 60;
constexpr int SixCardEndings = 12;
#endif
constexpr int LongestEnding = 6;

// With pruning off and no depth limit the search is exact: the leader's side takes what
// double-dummy analysis says, in every strain, with the cache on and off.
TEST(TrickSearchExact, MatchesDoubleDummyOnRandomEndings)
{
    Random random(20261231);
    TrickSearch search;
    for (int k = 2; k <= LongestEnding; ++k)
        for (int i = 0; i < (k < LongestEnding ? EndingsPerLength : SixCardEndings); ++i) {
            const Ending e = randomEnding(random, k);
            const int expected = ddsValue(e);
            ASSERT_GE(expected, 0);
            ASSERT_EQ(searchValue(search, e, true), expected)
                << FormatPbnDeal(e.hands, e.leader) << " strain " << StrainLetterOf(e.trump) << " k " << k;
            if (i % 4 == 0) {
                ASSERT_EQ(searchValue(search, e, false), expected) << FormatPbnDeal(e.hands, e.leader);
            }
        }
}

// The settings ChooseCard uses in the middle and at the end of a deal, on leads and inside tricks.
struct Mode
{
    int cards;
    int depthLimit;
    bool prune;
};
class CacheOnOff : public testing::TestWithParam<Mode>
{
};

TEST_P(CacheOnOff, GivesIdenticalResultsPerCard)
{
    const Mode mode = GetParam();
    Random random(static_cast<std::uint64_t>(mode.cards * 100 + mode.depthLimit));
    TrickSearch on;
    TrickSearch off;
#ifdef BRIDGE_SANITIZE
    constexpr int positions = 6;
#else
    constexpr int positions = 25;
#endif
    for (int i = 0; i < positions; ++i) {
        const Ending e = randomEnding(random, mode.cards);
        TrickSearch::Root root = rootOf(e);
        // Most positions start inside a trick: the hands before the mover (the last ones in play
        // order from it) have played a card, following the lead when they can.
        const int place = 1 + i % 4;
        for (int c = 1; c < place; ++c) {
            SearchHand& h = root.Hands[static_cast<std::size_t>(4 - place + c)];
            const int slot = c == 1 ? 1 : [&] {
                for (int v = 1; v <= HandSize; ++v)
                    if (h[v].isCard() && h[v].suit() == root.Trick[1].suit()) return v;
                return 1;
            }();
            root.Trick[c] = h[slot];
            h[slot] = NoCard;
        }
        root.Place = place;
        root.Label = 1 + i % 4;
        SearchSettings s{mode.depthLimit, true, mode.prune};
        on.cache().clear();
        const RootResult withCache = on.SearchTricks(root, s);
        s.CacheOn = false;
        const RootResult withoutCache = off.SearchTricks(root, s);
        ASSERT_EQ(withCache.Results, withoutCache.Results) << FormatPbnDeal(e.hands, e.leader);
        ASSERT_EQ(withCache.Vz13, withoutCache.Vz13);
        ASSERT_EQ(withCache.Vz24, withoutCache.Vz24);
    }
}

INSTANTIATE_TEST_SUITE_P(ChooseCardSettings, CacheOnOff,
                         testing::Values(Mode{7, 9, true}, Mode{6, 13, true}, Mode{5, 57, true},
                                         Mode{5, 57, false}, Mode{8, 9, true}, Mode{5, 8, false}));

// Fixed hands, North to lead or to play, spades trumps unless said.
struct KnownPositions : testing::Test
{
    TrickSearch search;
    TrickSearch::Root root;
    SearchSettings exact;

    RootResult run(bool prune = false)
    {
        search.cache().clear();
        SearchSettings s = exact;
        s.PruneOn = prune;
        return search.SearchTricks(root, s);
    }
};

// After the last card of the trick the winner holds the top of every suit: the next node claims
// without trying a card, so the search visits the root and one node per card it tries.
TEST_F(KnownPositions, ClaimEndsTheSearchAtOnce)
{
    root.Trump = Strain::NoTrump;
    root.Place = 4;
    root.Trick[1] = Card(Rank::Two, Suit::Clubs);
    root.Trick[2] = Card(Rank::Ace, Suit::Clubs);
    root.Trick[3] = Card(Rank::Three, Suit::Clubs);
    root.Hands[0] = hand("32.32.52.4"); // the mover, fourth to the trick
    root.Hands[1] = hand("54.54.3.5");  // the leader
    root.Hands[2] = hand("AK.AK.A.K");  // won the trick with the club ace
    root.Hands[3] = hand("76.76.4.6");
    const RootResult r = run();
    EXPECT_EQ(r.Results[r.Slot], 13) << "the club four is the only legal card and needs no search";
    EXPECT_EQ(search.nodes(), 1u);

    // Leading into it from a discard position: every card is tried once, each answered by a claim.
    root.Trick[1] = Card(Rank::Two, Suit::Diamonds);
    root.Trick[2] = Card(Rank::Ace, Suit::Diamonds);
    root.Trick[3] = Card(Rank::Three, Suit::Diamonds);
    root.Hands[0] = hand("32.32..543");
    root.Hands[1] = hand("54.54..76");
    root.Hands[2] = hand("AK.AK..AK");
    root.Hands[3] = hand("76.76..98");
    const std::uint64_t before = search.nodes();
    const RootResult d = run();
    // Touching low cards are one card: one discard a suit is tried, and each is met by the claim.
    EXPECT_EQ(search.nodes() - before, 1u + 3u);
    for (int v = 1; v <= 7; ++v)
        EXPECT_EQ(d.Results[v], 7) << "this trick and the partner's six";
}

// Two touching cards of the led suit: only the lower is searched, both get its result.
TEST_F(KnownPositions, TouchingCardsShareTheResult)
{
    root.Trump = Strain::Spades;
    root.Place = 2;
    root.Trick[1] = Card(Rank::Two, Suit::Hearts);
    root.Hands[0] = hand(".QJ7.A", root.Trump);
    root.Hands[1] = hand(".K3.K.3", root.Trump);
    root.Hands[2] = hand(".95.Q.4", root.Trump);
    root.Hands[3] = hand(".A.J.5", root.Trump);
    const RootResult r = run();
    const int jack = SlotOfCard(Card(Rank::Jack, Suit::Hearts), root.Hands[0]);
    const int queen = SlotOfCard(Card(Rank::Queen, Suit::Hearts), root.Hands[0]);
    EXPECT_NE(r.Results[jack], NoResult);
    EXPECT_EQ(r.Results[jack], r.Results[queen]);
    for (int v = 1; v <= HandSize; ++v)
        if (root.Hands[0][v].suit() != Suit::Hearts) {
            EXPECT_EQ(r.Results[v], NoResult) << "only hearts may follow";
        }
}

// Fourth hand, void in the led suit, its partner winning: it discards and does not ruff.
TEST_F(KnownPositions, FourthHandDoesNotRuffPartnersTrick)
{
    root.Trump = Strain::Spades;
    root.Place = 4;
    root.Trick[1] = Card(Rank::Two, Suit::Hearts);
    root.Trick[2] = Card(Rank::Ace, Suit::Hearts);
    root.Trick[3] = Card(Rank::Three, Suit::Hearts);
    root.Hands[0] = hand("K3..Q2.4", root.Trump);
    root.Hands[1] = hand("54.5.3.", root.Trump);
    root.Hands[2] = hand("A2.4.A.", root.Trump);
    root.Hands[3] = hand("76.6.4.", root.Trump);
    const RootResult pruned = run(true);
    for (int v = 1; v <= HandSize; ++v) {
        const Card c = root.Hands[0][v];
        if (c.isEmpty()) continue;
        if (c.suit() == Suit::Spades) {
            EXPECT_EQ(pruned.Results[v], NoResult) << "a trump is not tried";
        } else if (c == Card(Rank::Queen, Suit::Diamonds)) {
            EXPECT_EQ(pruned.Results[v], NoResult) << "one discard a suit";
        } else {
            EXPECT_NE(pruned.Results[v], NoResult) << "the lowest of each side suit";
        }
    }
    // Without pruning every card has a value, and the best equals the pruned best here.
    const RootResult full = run(false);
    for (int v = 1; v <= 5; ++v)
        EXPECT_NE(full.Results[v], NoResult);
    EXPECT_EQ(HighestRank(full.Results), HighestRank(pruned.Results));
}

// Pruning leaves every node a card to play, whatever slots are already empty.
TEST(TrickSearchPruned, EveryNodeKeepsACandidate)
{
    Random random(7);
    TrickSearch search;
#ifdef BRIDGE_SANITIZE
    constexpr int endings = 10;
#else
    constexpr int endings = 40;
#endif
    for (int i = 0; i < endings; ++i) {
        const Ending e = randomEnding(random, 6);
        search.cache().clear();
        const RootResult r = search.SearchTricks(rootOf(e), SearchSettings{255, true, true});
        const int best = HighestRank(r.Results);
        EXPECT_GE(best, 0);
        EXPECT_LE(best, 6);
    }
}

} // namespace

namespace {

// At most 48,001 positions a card count are kept; a full count still answers look-ups, the
// other counts still store, and a new sample forgets everything.
TEST(PositionCache, StoreLimitPerCardCountAndClear)
{
    auto cache = std::make_unique<PositionCache>();
    const auto key = [](int n) {
        return PositionCache::key(
            {static_cast<std::uint16_t>(n & 0x1FFF), static_cast<std::uint16_t>(n >> 13), 0, 0}, n % 4);
    };
    for (int n = 0; n <= PositionCache::StoreLimit; ++n)
        ASSERT_TRUE(cache->store(5, key(n), {static_cast<std::uint8_t>(n % 6), 1}));
    EXPECT_EQ(cache->count(5), PositionCache::StoreLimit + 1);
    EXPECT_FALSE(cache->store(5, key(PositionCache::StoreLimit + 1), {0, 0}));
    EXPECT_FALSE(cache->find(key(PositionCache::StoreLimit + 1)));
    ASSERT_TRUE(cache->find(key(777)));
    EXPECT_EQ(cache->find(key(777))->tricks13, 777 % 6);
    EXPECT_TRUE(cache->store(4, key(PositionCache::StoreLimit + 2), {2, 2}));
    cache->clear();
    EXPECT_EQ(cache->count(5), 0);
    EXPECT_FALSE(cache->find(key(777)));
}

} // namespace

namespace {

// A chooser's search lives for the whole game and clears its cache before each sample: the same
// sample searched again and again takes the same nodes, however many positions the earlier
// samples stored (a table that kept counting them would stop storing for good).
TEST(PositionCache, EverySampleCachesAfreshHoweverManyCameBefore)
{
    Random random(29);
    const Ending e = randomEnding(random, 6);
    TrickSearch search;
    const SearchSettings settings{255, true, true};
    std::uint64_t firstNodes = 0;
    long stored = 0;
    // Twice what the table holds at once.
    for (int sample = 0; stored < 400000; ++sample) {
        search.cache().clear();
        const std::uint64_t before = search.nodes();
        search.SearchTricks(rootOf(e), settings);
        const std::uint64_t nodes = search.nodes() - before;
        int storedNow = 0;
        for (int cards = PositionCache::MinCards; cards <= PositionCache::MaxCards; ++cards)
            storedNow += search.cache().count(cards);
        ASSERT_GT(storedNow, 0);
        stored += storedNow;
        if (sample == 0) firstNodes = nodes;
        ASSERT_EQ(nodes, firstNodes) << "sample " << sample << " after " << stored << " stores";
    }
}

} // namespace
