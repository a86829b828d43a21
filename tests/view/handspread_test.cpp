/*
 * Checks where the cards of a hand are placed and which card lies under a given x. SpreadCards
 * writes each card's left edge into a row whose slots count from 1, and CardAtX looks in that same
 * row, with 0 for no card.
 */
#include "view/handspread.h"

#include <gtest/gtest.h>

namespace {

SpreadRow spread(int width, int count, int cardWidth)
{
    SpreadRow row{};
    SpreadCards(0, width, count, cardWidth, row);
    return row;
}

const auto noneEmpty = [](int) { return false; };

} // namespace

TEST(HandSpread, SqueezesThirteenCardsOverTheWholeWidth)
{
    const SpreadRow row = spread(330, 13, 71); // step 74 > 25.4: gap Trunc(25.38 - 48.62 / 12) = 21
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(row[i], (i - 1) * 21) << i;
    EXPECT_EQ(row[14], 0);
}

TEST(HandSpread, CentresCardsThatFit)
{
    const SpreadRow four = spread(330, 4, 71);
    // Each card takes a step of 74, so four take 296 and the spare 34 is halved: the first starts
    // at 17.
    EXPECT_EQ((std::array{four[1], four[2], four[3], four[4]}), (std::array{17, 91, 165, 239}));
    const SpreadRow one = spread(330, 1, 71);
    EXPECT_EQ(one[1], 128); // Round(165 - 37)
}

TEST(HandSpread, EmptyHandLeavesTheRowAndOneWideCardStartsLeft)
{
    SpreadRow row{};
    row[1] = 55;
    SpreadCards(0, 330, 0, 71, row);
    EXPECT_EQ(row[1], 55);
    EXPECT_EQ(spread(50, 1, 71)[1], 0); // wider than its area: no division by zero
}

TEST(HandSpread, CardAtXAtEveryBoundary)
{
    const SpreadRow row = spread(330, 13, 71);
    EXPECT_EQ(CardAtX(row, 13, -1, 71, noneEmpty), 0);
    for (int i = 1; i < 13; ++i) {
        // A covered card reaches only to the next one's left edge; the last keeps its full width,
        // 252 to 322.
        EXPECT_EQ(CardAtX(row, 13, row[i], 71, noneEmpty), i);
        EXPECT_EQ(CardAtX(row, 13, row[i + 1] - 1, 71, noneEmpty), i);
    }
    EXPECT_EQ(CardAtX(row, 13, row[13], 71, noneEmpty), 13);
    EXPECT_EQ(CardAtX(row, 13, row[13] + 70, 71, noneEmpty), 13);
    EXPECT_EQ(CardAtX(row, 13, row[13] + 71, 71, noneEmpty), 0);
    // An empty slot gives 0, even though card 4 also reaches under this x.
    EXPECT_EQ(CardAtX(row, 13, row[5], 71, [](int slot) { return slot == 5; }), 0);
    EXPECT_EQ(CardAtX(SpreadRow{}, 0, 0, 71, noneEmpty), 0);
}
