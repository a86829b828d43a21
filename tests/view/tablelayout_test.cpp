/*
 * Checks computeTableLayout on its own, without a window: window scales and a card height go in,
 * and the returned rectangles are compared with literal pixels. One test covers the base size, the
 * other samples two areas at larger and unequal scales.
 */
#include "view/tablelayout.h"

#include <gtest/gtest.h>

TEST(TableLayout, BaseSizeLandsOnTheDesignRectangles)
{
    const TableLayout l = computeTableLayout({1.0, 1.0, 1.0}, 94);
    // A TableArea lists left, top, right and bottom, so this hand is 330 wide, and its height is
    // the card height given: 489 - 395 = 94.
    EXPECT_EQ(l.HandArea[4], (TableArea{215, 395, 545, 489}));
    EXPECT_EQ(l.HandArea[1], (TableArea{10, 178, 240, 272}));
    EXPECT_EQ(l.TabArea[2], (TableArea{48, 301, 203, 396}));
    EXPECT_EQ(l.TabArea[3], TableArea{});
    EXPECT_EQ(l.SayArea[3], (TableArea{555, 278, 715, 298}));
    EXPECT_EQ(l.StolArea, (TableArea{269, 150, 491, 350}));
    EXPECT_EQ(l.KonArea, (TableArea{570, 10, 690, 160}));
    EXPECT_EQ(l.MemoArea, (TableArea{570, 373, 700, 463}));
    EXPECT_EQ(l.KolodaArea, TableArea{});
    EXPECT_EQ(l.ChatEdit, QRect(570, 472, 94, 20)); // 463 + 1 + Round(15 / 2)
    EXPECT_EQ(l.ChatButton, QRect(665, 464, 35, 35));
}

TEST(TableLayout, ScaledSizes)
{
    const struct
    {
        WindowScales s;
        int cardHeight;
        // In these rows too the hand is as tall as the card: 132 - 10 = 122.
        TableArea stol, hand2;
    } cases[] = {
        {{1.3, 1.3, 1.3}, 122, {350, 195, 639, 455}, {280, 10, 709, 132}},
        {{2.0, 2.0, 2.0}, 188, {538, 300, 982, 700}, {430, 16, 1090, 204}},
        // full screen 1520 x 750: x follows 2.0, sizes 1.5; Stol 222 wide: 538 + Round(0.5 * 111)
        {{2.0, 1.5, 1.5}, 141, {594, 225, 927, 525}, {512, 12, 1007, 153}},
    };
    for (const auto& c : cases) {
        const TableLayout l = computeTableLayout(c.s, c.cardHeight);
        EXPECT_EQ(l.StolArea, c.stol) << c.s.x << "," << c.s.y;
        EXPECT_EQ(l.HandArea[2], c.hand2) << c.s.x << "," << c.s.y;
    }
}
