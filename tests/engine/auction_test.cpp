/*
 * Plays auctions through the engine and checks what it works out from them: when the bidding ends,
 * the contract, declarer and doubling, and which calls the next player may make. Auctions are
 * written as text such as "1H P P P". The fixture sets up a deal for a chosen dealer, then makes
 * each call for the seat in turn and refreshes the deal state after it, before a test reads the
 * results. Positions depend on the local player, so one auction can give different declarer
 * positions.
 */
#include "engine/auction.h"

#include <gtest/gtest.h>
#include <sstream>

#include "engine/seating.h"
#include "engine/shuffle.h"
#include "engine_test_support.h"

namespace {

using namespace engine;

// Turns one word of an auction into a call. The strain is its place in CDHSN counted from 1, so
// "2H" is level 2 and strain 3. A bid needs a digit and one of these letters; other text shorter
// than two characters makes at() throw.
CallCode callOf(const std::string& text)
{
    if (text == "P") return CallCode::Pass;
    if (text == "X") return CallCode::Double;
    if (text == "XX") return CallCode::Redouble;
    constexpr std::string_view strains = "CDHSN";
    return makeBid(text.at(0) - '0', static_cast<Strain>(strains.find(text.at(1)) + 1));
}

// Boards 1, 2, 3 and 4 are dealt by North, East, South and West.
int boardDealtBy(Seat dealer)
{
    // With West as 1 the difference is -1, which mod has to wrap to 3 to reach board 4; the %
    // operator would leave it at -1.
    return platform::mod(toInt(dealer) - 2, 4) + 1;
}

class AuctionTest : public ::testing::Test
{
  protected:
    void start(Seat dealer, int localPlayer = 1)
    {
        // ResetForDeal derives the dealer and the screen positions from the board number and the
        // local player, so both are set before it.
        d.LocalPlayer = static_cast<std::uint8_t>(localPlayer);
        d.DealCounter = boardDealtBy(dealer);
        ResetForDeal(d);
    }
    // Each call by the seat whose turn it is, refreshed as the game does after every call; the
    // game sends on the call the refresh answers when it was made on this machine (announce).
    void bid(const std::string& calls, bool announce = true)
    {
        std::istringstream in(calls);
        for (std::string c; in >> c;) {
            // A failed ASSERT leaves bid but not the test that called it, whose own checks still
            // run.
            ASSERT_TRUE(AddCall(d, SeatToCall(d), callOf(c))) << c;
            const CallCode latest = TorgRefresh(d).latest;
            EXPECT_EQ(latest, callOf(c));
            if (announce) sentCalls.push_back(latest);
        }
    }
    DealState d;
    std::vector<CallCode> sentCalls;
    enginetest::RecordingObserver seen;
};

TEST_F(AuctionTest, Cases)
{
    const struct
    {
        const char* what;
        Seat dealer;
        const char* calls;
        bool over;
        const char* contract; // "" when none
        // The first of the winning side to name the strain, not the last bidder: in 1C P 1H P 2H
        // from North, North bids 2H but South named hearts first.
        Seat declarer;
        int doubleLevel;
        // 0 for neither, 1 for a double, 2 for a redouble. Checked only for auctions still open,
        // while the contract fields are checked only for finished ones.
        int doubleMode; // for the next caller
    } cases[] = {
        {"three passes after a bid end it", Seat::North, "1H P P P", true, "1H", Seat::North, 0, 0},
        {"four passes pass it out", Seat::East, "P P P P", true, "", Seat::None, 0, 0},
        {"three passes at the start do not, West deals", Seat::West, "P P P", false, "", Seat::None, 0, 0},
        {"three passes at the start do not, South deals", Seat::South, "P P P", false, "", Seat::None, 0, 0},
        {"a bid and two passes go on", Seat::North, "1H P P", false, "", Seat::None, 0, 1},
        {"an opponent's bid can be doubled", Seat::North, "1H", false, "", Seat::None, 0, 1},
        {"a partner's bid cannot", Seat::North, "1H P", false, "", Seat::None, 0, 0},
        {"an opponent's double can be redoubled", Seat::North, "1H X", false, "", Seat::None, 0, 2},
        {"an opponent's double after two passes", Seat::North, "1H P P X", false, "", Seat::None, 0, 2},
        {"a partner's double cannot", Seat::North, "1H X P", false, "", Seat::None, 0, 0},
        {"nothing follows a redouble", Seat::North, "1H X XX", false, "", Seat::None, 0, 0},
        {"both partners name hearts in one round", Seat::North, "1H 1S 2H P P P", true, "2H", Seat::North, 0,
         0},
        {"the first of the side to name the strain", Seat::North, "1C P 1H P 2H P P P", true, "2H",
         Seat::South, 0, 0},
        {"an opponent's earlier spades do not count", Seat::North, "1S 2S P 3S P P P", true, "3S", Seat::East,
         0, 0},
        {"doubled", Seat::North, "1H X P P P", true, "1H", Seat::North, 1, 0},
        {"redoubled", Seat::North, "1H X XX P P P", true, "1H", Seat::North, 2, 0},
        {"a new bid clears the double", Seat::North, "1H X 2H P P P", true, "2H", Seat::North, 0, 0},
        {"a higher bid over a double", Seat::South, "1D X 1N P P P", true, "1N", Seat::North, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.dealer);
        bid(c.calls);
        EXPECT_EQ(d.AuctionOver, c.over);
        if (!c.over) continue;
        // An empty text must not reach callOf, which would throw on it.
        EXPECT_EQ(d.Contract, *c.contract ? callOf(c.contract) : CallCode::None);
        EXPECT_EQ(d.DeclarerPosition,
                  c.declarer == Seat::None ? Position::None : PositionOfSeat(c.declarer, 1));
        EXPECT_EQ(d.DoubleLevel, c.doubleLevel);
    }
    for (const auto& c : cases) {
        if (c.over) continue;
        SCOPED_TRACE(c.what);
        start(c.dealer);
        bid(c.calls);
        EXPECT_EQ(d.DoubleMode, c.doubleMode);
    }
}

TEST_F(AuctionTest, ContractRolesAndTrump)
{
    start(Seat::North);
    bid("1H 1S 2H P P P");
    EXPECT_EQ(d.LastCalls,
              (OneBased<CallCode, 4>{{callOf("2H"), CallCode::Pass, CallCode::Pass, CallCode::Pass}}));
    // Two different counts that agree here: the code of 2H is (2 - 1) * 5 + 3, while the tricks
    // are 6 + 2.
    EXPECT_EQ(toInt(d.Contract), 8);
    EXPECT_EQ(d.TricksNeeded, 8);
    EXPECT_EQ(d.TrumpLetter, Strain::Hearts);
    EXPECT_EQ(strainLetter(d.TrumpLetter), 0xF7);
    EXPECT_EQ(d.DeclarerPosition, Position::Top);
    EXPECT_EQ(d.DummyPosition, Position::Bottom);
    EXPECT_EQ(d.SeatRole[Position::Top], Role::Declarer);
    EXPECT_EQ(d.SeatRole[Position::Bottom], Role::Dummy);
    EXPECT_EQ(d.SeatRole[Position::Left], Role::Defender);
    EXPECT_EQ(d.SeatRole[Position::Right], Role::Defender);
    EXPECT_EQ(seen.dealFrames, 0) << "the view draws the deal frame";
}

TEST_F(AuctionTest, DeclarerIsSeenFromTheLocalPlayersSeat)
{
    start(Seat::North, 2); // player 2 sits North
    bid("1H 1S 2H P P P");
    EXPECT_EQ(d.DeclarerPosition, Position::Bottom);
    EXPECT_EQ(d.DummyPosition, Position::Top);
    EXPECT_EQ(d.SeatRole[Position::Bottom], Role::Declarer);
}

TEST_F(AuctionTest, PassedOutWritesNoRoles)
{
    start(Seat::West);
    // The balance is the second side's score less the first's, 100 - 300 = -200, and the cycle
    // score adds the base of 50 to it.
    d.SideScore[1] = 300;
    d.SideScore[2] = 100;
    d.CycleScoreBase = 50;
    bid("P P P P");
    EXPECT_TRUE(d.AuctionOver);
    EXPECT_EQ(d.Contract, CallCode::None);
    EXPECT_EQ(d.DeclarerPosition, Position::None);
    EXPECT_EQ(d.DummyPosition, Position::None);
    EXPECT_EQ(d.TrumpLetter, Strain::NoTrump);
    for (Role r : d.SeatRole)
        EXPECT_EQ(r, Role::None);
    EXPECT_EQ(d.MatchBalance, -200);
    EXPECT_EQ(d.CycleScore, -150);
    EXPECT_EQ(seen.dealFrames, 0);
}

// A bid has to outrank 1H, so the same bid fails as well as a lower one. The double passes the
// turn to South, of the doubled side, who may redouble but not double. After three passes the
// auction is over and even a pass is refused.
TEST_F(AuctionTest, LegalCallsForTheNextCaller)
{
    start(Seat::North);
    bid("1H");
    EXPECT_FALSE(CallAllowed(d, callOf("1H")));
    EXPECT_FALSE(CallAllowed(d, callOf("1C")));
    EXPECT_TRUE(CallAllowed(d, callOf("1S")));
    EXPECT_TRUE(CallAllowed(d, callOf("7N")));
    EXPECT_TRUE(CallAllowed(d, CallCode::Double));
    EXPECT_FALSE(CallAllowed(d, CallCode::Redouble));
    EXPECT_TRUE(CallAllowed(d, CallCode::Pass));
    bid("X");
    EXPECT_TRUE(CallAllowed(d, CallCode::Redouble));
    EXPECT_FALSE(CallAllowed(d, CallCode::Double));
    bid("P P P");
    EXPECT_FALSE(CallAllowed(d, CallCode::Pass));
}

TEST_F(AuctionTest, CallsGoInTurn)
{
    start(Seat::East);
    EXPECT_EQ(SeatToCall(d), Seat::East);
    // Refused without moving the turn: East can still call next.
    EXPECT_FALSE(AddCall(d, Seat::South, CallCode::Pass));
    EXPECT_TRUE(AddCall(d, Seat::East, CallCode::Pass));
    // The second index is the round. Rounds start at West, so with East dealing, West's first call
    // falls in round 2 and its place in round 1 stays None.
    EXPECT_EQ(d.Torg[Seat::East][1], CallCode::Pass);
    EXPECT_EQ(SeatToCall(d), Seat::South);
    EXPECT_TRUE(AddCall(d, Seat::South, CallCode::Pass));
    // West opens round 2.
    EXPECT_EQ(SeatToCall(d), Seat::West);
    EXPECT_TRUE(AddCall(d, Seat::West, callOf("1N")));
    EXPECT_EQ(d.Torg[Seat::West][2], callOf("1N"));
    EXPECT_EQ(d.Torg[Seat::West][1], CallCode::None);
}

TEST_F(AuctionTest, SoundsAndSending)
{
    start(Seat::North);
    bid("1H 3N 4C 4S P", true);
    bid("X", false);
    EXPECT_TRUE(seen.sounds.empty()) << "the view voices the calls";
    EXPECT_EQ(sentCalls.size(), 5u);
    EXPECT_EQ(sentCalls.back(), CallCode::Pass);
}

// A bid's code is (level - 1) * 5 + strain, with strains 1 to 5: 33 = 6 * 5 + 3 is 7H, 10 is 2N
// and 6 is 2C. Double and None carry no strain and give the character 0.
TEST(CallCodes, Coding)
{
    EXPECT_EQ(toInt(makeBid(1, Strain::Clubs)), 1);
    EXPECT_EQ(toInt(makeBid(3, Strain::NoTrump)), 15);
    EXPECT_EQ(toInt(makeBid(7, Strain::NoTrump)), 35);
    EXPECT_EQ(bidLevel(static_cast<CallCode>(33)), 7);
    EXPECT_EQ(bidStrain(static_cast<CallCode>(33)), Strain::Hearts);
    EXPECT_EQ(CallStrain(static_cast<CallCode>(10)), u'#');
    EXPECT_EQ(CallStrain(static_cast<CallCode>(6)), u'к');
    EXPECT_EQ(CallStrain(CallCode::Double), u'0');
    EXPECT_EQ(CallStrain(CallCode::None), u'0');
    EXPECT_FALSE(isBid(CallCode::Pass));
}

} // namespace
