/*
 * Replays a short auction up to South, lets the computer make one call and compares that call with
 * a table. Each case takes the same path: the deal is reset for its board, South gets the hand,
 * the earlier calls are added in turn, ComputerBid calls, and the result is read from the deal
 * state. A second test checks the suit values cell by cell, as a double and in hundredths, without
 * any auction.
 */
#include "engine/computerbid.h"

#include <gtest/gtest.h>

#include "engine/auction.h"
#include "engine/seating.h"
#include "engine/shuffle.h"
#include "engine/suittrickvalue.h"
#include "searchfixtures.h"

namespace {

using namespace engine;

CallCode call(std::string_view text)
{
    if (text == "P") return CallCode::Pass;
    if (text == "X") return CallCode::Double;
    if (text == "XX") return CallCode::Redouble;
    // What is left is read as a level digit and a strain letter, so "1S" gives makeBid(1,
    // Strain::Spades). The letter must be one that StrainFromLetter knows, as its result is used
    // directly.
    return makeBid(text[0] - '0', *StrainFromLetter(text[1]));
}

// One hand (PBN "S.H.D.C") for South, the calls before it from the board's dealer on, and the
// call it should make. Boards: 1 dealer North none vulnerable, 2 East with North-South
// vulnerable, 3 South with East-West vulnerable, 6 East with East-West vulnerable.
struct BidCase
{
    const char* what;
    const char* hand;
    int board;
    // The count has to bring the turn to South: none or four calls on board 3, two on board 1, one
    // on boards 2 and 6.
    std::vector<std::string_view> before;
    std::string_view expected;
    bool overbid = false;
};

class ComputerBidTable : public testing::TestWithParam<BidCase>
{
};

TEST_P(ComputerBidTable, CallsAsTheLaddersSay)
{
    const BidCase& c = GetParam();
    DealState d;
    d.DealCounter = c.board;
    ResetForDeal(d);
    // Only South is given cards, so what the expected call owes to the other hands comes from the
    // earlier calls.
    d.Hands[Position::Bottom] = searchtest::hand(c.hand);
    for (const std::string_view text : c.before) {
        // An illegal call in the table stops the case here, before it can lead to a misleading
        // comparison.
        ASSERT_TRUE(AddCall(d, SeatToCall(d), call(text)));
        TorgRefresh(d);
    }
    ASSERT_EQ(SeatToCall(d), Seat::South);
    ComputerBid(d, Position::Bottom);
    TorgRefresh(d);
    EXPECT_EQ(d.LastCalls[4], call(c.expected)) << c.what;
    EXPECT_EQ(d.OverbidMark[Position::Bottom], c.overbid) << c.what;
}

// Several cases sit on either side of a limit: Sum 4.0 opens and 3.7 passes, 4.5 doubles 1NT and
// 4.4 does not. Others repeat a hand and change one condition: 2.AKJ32.AK432.A2 over 4S passes on
// board 2 but bids on board 6, where 5H is the lowest heart bid above 4S.
INSTANTIATE_TEST_SUITE_P(
    Hands, ComputerBidTable,
    testing::Values(
        BidCase{"Sum 4.0 opens at the one level", "A9862.A965.7.K63", 3, {}, "1S"},
        BidCase{"Sum 3.7 does not open", "A9765.J3.5.K9874", 3, {}, "P"},
        BidCase{"Sum 11.5 opens at the seven level", "AKQ76.K..AKQ8762", 3, {}, "7C"},
        BidCase{"a 13-card suit", "AKQJT98765432...", 3, {}, "7S"},
        BidCase{"a 13-card suit over the partner's suit: multiplier 0.25",
                "AKQJT98765432...",
                1,
                {"1S", "P"},
                "7S"},
        BidCase{"equal lengths and weights: the lower suit", "AK432.AK432.A2.2", 3, {}, "3H"},
        BidCase{"partner's 2NT promises (2 + 6) x 0.4", "AK432.AK432.A2.2", 1, {"2N", "P"}, "4H"},
        BidCase{"partner passed: the opening ladder", "A9862.A965.7.K63", 1, {"P", "P"}, "1S"},
        BidCase{"a minor at four between two five-card suits becomes the major",
                "2.AK432.AK432.A2",
                1,
                {"2N", "P"},
                "4H"},
        BidCase{"a four-card suit at the three level becomes 3NT", "AK2.A2.AK32.A432", 3, {}, "3N"},
        BidCase{"a four-card minor at the four level becomes 3NT", "AK2.A2.AK32.A432", 1, {"3C", "P"}, "3N"},
        BidCase{"slam without the ace, with the king: 7 becomes 6", "KQJT98765432.A..", 3, {}, "6S"},
        BidCase{"slam without the ace, with the king: 6 becomes 5", "KQJT9876543.A.K.", 3, {}, "5S"},
        BidCase{"slam without ace or king: 6 becomes 4", "QJT98765432.A.A.", 3, {}, "4S"},
        BidCase{"a natural call below the auction passes", "A9862.A965.7.K63", 1, {"2N", "P"}, "P"},
        BidCase{"their 1NT is doubled with Sum 4.5", "AKJ.QJ54.J765.A5", 2, {"1N"}, "X"},
        BidCase{"their 1NT is not doubled with Sum 4.4", "Q962.AKQT.972.K6", 2, {"1N"}, "P"},
        BidCase{"their 1S is doubled with Sum 4 and spades 2.2", "AK32.A32.K432.32", 2, {"1S"}, "X"},
        BidCase{"from the fourth call on: a double", "AK32.AK32.A32.32", 3, {"1S", "2H", "P", "P"}, "X"},
        BidCase{"from the fourth call on: never a bid", "AKQJT98765432...", 3, {"1S", "2H", "P", "P"}, "P"},
        BidCase{"not vulnerable against vulnerable: 3H rises to 5H over 4S",
                "2.AKJ32.AK432.A2",
                6,
                {"4S"},
                "5H",
                true},
        BidCase{"vulnerable against not: no sacrifice", "2.AKJ32.AK432.A2", 2, {"4S"}, "P"},
        BidCase{"an auction it cannot outbid: pass", "5432.5432.432.32", 2, {"7N"}, "P"}));

// The table values the edge cases name.
TEST(SuitTrickValue, TableCells)
{
    struct Cell
    {
        const char* suit; // spades of a hand
        double value;
    };
    for (const Cell& c :
         {Cell{"", 0.0}, Cell{"A", 1.0}, Cell{"K", 0.1}, Cell{"Q", 0.0}, Cell{"J", 0.0}, Cell{"AK", 2.0},
          Cell{"AK2", 2.0}, Cell{"AK32", 2.2}, Cell{"AKT", 2.0}, Cell{"AKQJT98765432", 13.0},
          Cell{"765432", 2.7}, Cell{"5432", 0.5}, Cell{"AQJ87654", 7.8}}) {
        const SearchHand h = searchtest::hand(std::string(c.suit) + "...");
        // No cell has the value -1, so an out parameter left unwritten fails even where the
        // expected value is 0.
        double out = -1;
        EXPECT_EQ(SuitTrickValue(h, Suit::Spades, out), c.value) << c.suit;
        EXPECT_EQ(out, c.value);
        // The half rounds to the nearest hundredth, since the cast alone would cut off a product
        // that falls just below a whole number; 2.2 becomes 220.
        EXPECT_EQ(SuitTrickHundredths(h, Suit::Spades), static_cast<int>(c.value * 100 + 0.5)) << c.suit;
        EXPECT_EQ(SuitTrickValue(h, Suit::Hearts, out), 0.0);
    }
}

} // namespace
