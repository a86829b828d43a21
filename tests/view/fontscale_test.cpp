/*
 * Checks that a font size takes the percent of its own kind and that a result halfway between two
 * whole sizes goes to the even one.
 */
#include "look/fontscale.h"

#include <gtest/gtest.h>

TEST(FontScale, PercentOfTheKindsSlotHalvesToEven)
{
    const struct
    {
        int size;
        const char* kind;
        // Slot 0 serves decor, 1 serif, 2 fixed and 3 conew.
        std::array<int, 4> percents;
        int want;
    } cases[] = {
        {20, "decor", {100, 100, 100, 100}, 20}, {20, "decor", {75, 100, 100, 100}, 15},
        {11, "decor", {50, 100, 100, 100}, 6}, // 5.5 -> 6
        {13, "serif", {100, 50, 100, 100}, 6}, // 6.5 -> 6
        {20, "fixed", {100, 100, 150, 100}, 30}, {16, "conew", {100, 100, 100, 125}, 20},
        {20, "Decor", {50, 50, 50, 50}, 20}, // kinds compare exactly: unknown leaves the size
        {20, "", {50, 50, 50, 50}, 20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleFontSize(c.size, QString::fromLatin1(c.kind), c.percents), c.want) << c.size << c.kind;
}
