/*
 * Pins down rounding, truncation and modulo at the halves and negative values, where C++'s own
 * operators and std::round can give other results.
 */
#include "platform/numeric.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Numeric, RoundsHalvesToEven)
{
    const struct
    {
        double x;
        int want;
    } cases[] = {
        {0.5, 0},  {1.5, 2},   {2.5, 2},     {-0.5, 0}, {-1.5, -2},
        {3.49, 3}, {92.3, 92}, {124.8, 125}, {7.5, 8},  {4.5, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.x), c.want) << c.x;
}

TEST(Numeric, TruncGoesTowardZero)
{
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
}

TEST(Numeric, ModNeverNegative)
{
    // Plain -1 % 4 is -1 in C++; adding 4 gives 3.
    EXPECT_EQ(mod(-1, 4), 3);
    EXPECT_EQ(mod(-4, 4), 0);
    EXPECT_EQ(mod(-5, 4), 3);
    EXPECT_EQ(mod(5, 4), 1);
}
