/*
 * Checks how a board number fixes the dealer and the vulnerability, how seats map to positions on
 * each player's screen, and how both come together when a deal is reset. Board numbers repeat
 * after 16, and each player sees their own seat at the bottom. ResetForDeal takes the deal counter
 * and the local player from the state, so the last test fills them in before calling it.
 */
#include "engine/board.h"

#include <gtest/gtest.h>

#include "engine/dealstate.h"
#include "engine/seating.h"
#include "engine/shuffle.h"

namespace {

using namespace engine;

// Dealer and vulnerability of boards 1..16 as the Laws lay them down.
TEST(Board, LawsRotation)
{
    // Dealers go round every four boards, and the vulnerability starts one step later in each
    // group of four. Board 16 is the fourth of the fourth group: 3 + 3 = 6 steps from None, or 2
    // after a full cycle, which is EastWest.
    const struct
    {
        Seat dealer;
        Vul vul;
    } laws[16] = {
        {Seat::North, Vul::None},    {Seat::East, Vul::NorthSouth},  {Seat::South, Vul::EastWest},
        {Seat::West, Vul::Both},     {Seat::North, Vul::NorthSouth}, {Seat::East, Vul::EastWest},
        {Seat::South, Vul::Both},    {Seat::West, Vul::None},        {Seat::North, Vul::EastWest},
        {Seat::East, Vul::Both},     {Seat::South, Vul::None},       {Seat::West, Vul::NorthSouth},
        {Seat::North, Vul::Both},    {Seat::East, Vul::None},        {Seat::South, Vul::NorthSouth},
        {Seat::West, Vul::EastWest},
    };
    for (int n = 1; n <= 16; ++n) {
        const BoardInfo b = boardOf(n);
        EXPECT_EQ(b.Board, n);
        EXPECT_EQ(b.Dealer, laws[n - 1].dealer) << "board " << n;
        EXPECT_EQ(b.Vulnerability, laws[n - 1].vul) << "board " << n;
    }
    EXPECT_EQ(boardOf(17).Board, 1);
    EXPECT_EQ(boardOf(17).Dealer, Seat::North);
    EXPECT_EQ(boardOf(17).Vulnerability, Vul::None);
    EXPECT_EQ(boardOf(32).Board, 16);
    EXPECT_EQ(boardOf(32).Dealer, Seat::West);
    EXPECT_EQ(boardOf(32).Vulnerability, Vul::EastWest);
    // The cycle holds below 1 too: 0 is the board before 1, thus 16.
    EXPECT_EQ(boardOf(0).Board, 16);
}

TEST(Board, SeatVulnerable)
{
    EXPECT_TRUE(seatVulnerable(Vul::Both, Seat::West));
    EXPECT_TRUE(seatVulnerable(Vul::EastWest, Seat::East));
    EXPECT_FALSE(seatVulnerable(Vul::EastWest, Seat::North));
    EXPECT_TRUE(seatVulnerable(Vul::NorthSouth, Seat::South));
    EXPECT_FALSE(seatVulnerable(Vul::None, Seat::South));
}

// Players 1, 2, 3, 4 sit South, North, West and East at the bottom of their own screen.
TEST(Seating, EachPlayerSitsAtTheBottom)
{
    // Entry 0 is filler, so that a player's number is the index.
    const Seat own[5] = {Seat::None, Seat::South, Seat::North, Seat::West, Seat::East};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(SeatOfPosition(Position::Bottom, n), own[n]) << "player " << n;
        for (int p = 1; p <= 4; ++p) {
            const Position pos = static_cast<Position>(p);
            EXPECT_EQ(PositionOfSeat(SeatOfPosition(pos, n), n), pos);
            // Partners stay opposite and play stays clockwise.
            EXPECT_EQ(SeatOfPosition(partnerOf(pos), n), partnerOf(SeatOfPosition(pos, n)));
            EXPECT_EQ(SeatOfPosition(nextPosition(pos), n), nextSeat(SeatOfPosition(pos, n)));
        }
    }
    // Player 2's screen: a North dealer is its own bottom position.
    EXPECT_EQ(PositionOfSeat(Seat::North, 2), Position::Bottom);
}

TEST(ResetForDeal, BoardDealerAndSeats)
{
    DealState d;
    d.DealCounter = 16;
    d.LocalPlayer = 2;
    // Leftovers of an earlier deal, planted to show that the reset clears them.
    d.Torg[Seat::West][3] = CallCode::Pass;
    d.KnownAbsent[Position::Left][1] = Card::fromIndex(5);
    ResetForDeal(d);
    EXPECT_EQ(d.Vulnerability, Vul::EastWest);
    // West deals board 16; on player 2's screen West is the right-hand position.
    EXPECT_EQ(d.DealerPosition, Position::Right);
    EXPECT_EQ(toInt(d.GamePhase), 3);
    EXPECT_EQ(d.PositionSeat[Position::Bottom], Seat::North);
    EXPECT_EQ(d.Torg[Seat::West][3], CallCode::None);
    EXPECT_TRUE(d.KnownAbsent[Position::Left][1].isEmpty());
    EXPECT_EQ(d.DealStage, 1);
    EXPECT_EQ(d.NextTrickSlot, 1);
    EXPECT_EQ(d.TrickNumber, 1);
}

} // namespace
