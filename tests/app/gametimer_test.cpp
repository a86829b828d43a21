#include "app/gametimer.h"

#include <gtest/gtest.h>

// In manual mode a pause ends at the next tick, before the loop's own tick; a newer pause
// replaces one still pending, and a pause runs once.
TEST(GameTimer, AManualPauseEndsAtTheNextTick)
{
    std::string order;
    GameTimer timer(nullptr, [&order] { order += 't'; });
    timer.setManual(true);
    timer.start();
    timer.pause(2000, [&order] { order += 'a'; });
    timer.pause(2000, [&order] { order += 'b'; });
    EXPECT_EQ(order, "");
    timer.tick();
    timer.tick();
    EXPECT_EQ(order, "btt");
}
