/*
 * Checks the route a flight takes pixel by pixel and the pauses that set its speed. A FlightPath
 * is stepped until it has arrived, so the expected lists leave out the start and end with the
 * target. FlightPause keeps its place in a counter that the caller owns and hands back on the next
 * call.
 */
#include "view/flightpath.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<QPoint> route(QPoint from, QPoint to)
{
    FlightPath path(from, to);
    std::vector<QPoint> points;
    // The cap ends the loop for a path that never arrives, so the test fails on the list instead
    // of hanging.
    while (!path.arrived() && points.size() < 2000)
        points.push_back(path.step());
    return points;
}

} // namespace

TEST(FlightPath, DiagonalMovesAlongXWithYOnTheLine)
{
    const auto points = route({10, 10}, {14, 6});
    const std::vector<QPoint> want{{11, 9}, {12, 8}, {13, 7}, {14, 6}};
    EXPECT_EQ(points, want);
}

TEST(FlightPath, SteeperFlightsStepAlongYAndRoundHalvesToEven)
{
    // x = Round(0 + 1 * (y - 0) / 4): 0.25 -> 0, 0.5 -> 0, 0.75 -> 1, 1
    const auto points = route({0, 0}, {1, 4});
    const std::vector<QPoint> want{{0, 1}, {0, 2}, {1, 3}, {1, 4}};
    EXPECT_EQ(points, want);
}

TEST(FlightPath, OnePixelAndZeroLength)
{
    EXPECT_EQ(route({5, 5}, {6, 5}), std::vector<QPoint>{QPoint(6, 5)});
    EXPECT_TRUE(route({5, 5}, {5, 5}).empty());
    FlightPath still({5, 5}, {5, 5});
    EXPECT_EQ(still.step(), QPoint(5, 5));
}

TEST(FlightPath, PausesBySpeedCarryTheCounter)
{
    const struct
    {
        int speed;
        std::vector<int> want;
    } cases[] = {
        {1, {2, 2, 2, 2, 2, 2}}, {2, {1, 1, 1, 1, 1, 1}}, {3, {0, 1, 0, 1, 0, 1}},
        {4, {0, 0, 1, 0, 0, 1}}, {5, {0, 0, 0, 0, 0, 0}}, {6, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::uint8_t counter = 0;
        std::vector<int> got;
        for (int i = 0; i < 6; ++i)
            got.push_back(FlightPause(c.speed, counter));
        EXPECT_EQ(got, c.want) << "speed " << c.speed;
    }
    // From 0, speed 4 pauses on the third call; starting at 2, the first call is already that one.
    std::uint8_t counter = 2; // left over from the last flight
    EXPECT_EQ(FlightPause(4, counter), 1);
}
