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

// On the host: a guest's call counts only when its seat is to call; the host's own moves never
// come from a guest.
TEST(LanTable, TheHostTakesACallOnlyFromTheSeatToCall)
{
    engine::DealState d;
    d.GamePhase = engine::phaseToCall(Position::Left); // PlayerNumber 3 sits at the host's left
    const netplay::Move pass = netplay::CallMove{engine::CallCode::Pass, 3};
    EXPECT_TRUE(app::MoveDueFrom(d, 3, pass));
    EXPECT_FALSE(app::MoveDueFrom(d, 2, pass));
    EXPECT_FALSE(app::MoveDueFrom(d, 4, pass));
    EXPECT_FALSE(app::MoveDueFrom(d, 3, netplay::CardMove{1, 3})) << "no card during the auction";
    EXPECT_FALSE(app::MoveDueFrom(d, 3, netplay::CallMove{engine::CallCode::Double, 3}))
        << "nothing to double";
    d.GamePhase = engine::phaseToPlay(Position::Left);
    EXPECT_FALSE(app::MoveDueFrom(d, 3, pass)) << "no call during the play";
}
