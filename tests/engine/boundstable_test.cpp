#include "engine/boundstable.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Two cards a hand: spades in suit 0 (bit 12 the ace), hearts in suit 1. The root's leader holds
// the spade ace and the heart two; the next hand the spade king and the heart three, and so on.
BoundsTable::Hands hands(unsigned leaderSpades, unsigned nextSpades)
{
    BoundsTable::Hands h{};
    h[0][0] = static_cast<std::uint16_t>(leaderSpades);
    h[1][0] = static_cast<std::uint16_t>(nextSpades);
    h[2][0] = 1u << 5;
    h[3][0] = 1u << 4;
    for (std::size_t i = 0; i < 4; ++i)
        h[i][1] = static_cast<std::uint16_t>(1u << i);
    return h;
}

constexpr unsigned Ace = 1u << 12;
constexpr unsigned King = 1u << 11;
constexpr unsigned Queen = 1u << 10;

// An answer resting on the top two spades holds for positions that differ in lower cards only,
// whichever lower cards are still out, and not where a top spade changed hands or for another
// leader.
TEST(BoundsTable, MatchesPositionsAlikeInTheTopCards)
{
    BoundsTable table;
    const auto stored = BoundsTable::keyOf(hands(Ace, King), 0);
    table.store(stored, table.find(stored, 1), {2, 0, 0, 0}, 2, 1, true, CardHint{0, 0});

    const auto lowerCardsPlayed = BoundsTable::keyOf(hands(Ace, Queen), 0);
    EXPECT_TRUE(table.find(lowerCardsPlayed, 1).settled);
    EXPECT_TRUE(table.find(lowerCardsPlayed, 1).reached);
    EXPECT_EQ(table.find(lowerCardsPlayed, 1).k[0], 2);

    EXPECT_FALSE(table.find(BoundsTable::keyOf(hands(King, Ace), 0), 1).settled);
    EXPECT_FALSE(table.find(BoundsTable::keyOf(hands(Ace, King), 1), 1).settled);

    table.clear();
    EXPECT_FALSE(table.find(stored, 1).settled);
}

// A bound from below and one from above of the same entry add up: what lies between stays open,
// with the lead that settled the last answer for the order of cards.
TEST(BoundsTable, NarrowsTheBoundsOfAnEntry)
{
    BoundsTable table;
    const auto key = BoundsTable::keyOf(hands(Ace, King), 0);
    // Of the two tricks left, at least one and fewer than two (the ace of spades only).
    table.store(key, table.find(key, 1), {1, 0, 0, 0}, 2, 1, true, CardHint{0, 0});
    EXPECT_FALSE(table.find(key, 2).settled);
    EXPECT_EQ(table.find(key, 2).best, (CardHint{0, 0}));
    table.store(key, table.find(key, 2), {1, 0, 0, 0}, 2, 2, false, CardHint{});

    EXPECT_TRUE(table.find(key, 1).settled);
    EXPECT_TRUE(table.find(key, 1).reached);
    EXPECT_TRUE(table.find(key, 2).settled);
    EXPECT_FALSE(table.find(key, 2).reached);
}

} // namespace
