#include "app/lantable.h"

#include <gtest/gtest.h>

using engine::Position;

// Every machine shows itself at the bottom and its partner (1 with 2, 3 with 4) at the top.
TEST(LanTable, EachMachineTurnsTheTableToItsOwnSeat)
{
    // Rows: the local PlayerNumber; columns: the screen position of PlayerNumber 1..4.
    constexpr int table[4][4] = {{4, 2, 1, 3}, {2, 4, 3, 1}, {3, 1, 4, 2}, {1, 3, 2, 4}};
    for (int local = 1; local <= 4; ++local)
        for (int player = 1; player <= 4; ++player)
            EXPECT_EQ(app::PositionOfPlayer(player, local),
                      static_cast<Position>(table[local - 1][player - 1]))
                << "player " << player << " seen by " << local;
}
