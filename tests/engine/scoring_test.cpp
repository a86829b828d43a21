// Duplicate scoring against the Laws' scoring table, worked out from the Laws:
// trick points 20 a minor, 30 a major, 40 + 30 no trump, doubled x2, redoubled x4; part score 50,
// game 300 / 500, small slam 500 / 750 and grand slam 1000 / 1500 on top of the game bonus;
// 50 / 100 for making doubled / redoubled; overtricks at trick value or 100 / 200 doubled;
// undertricks 50 / 100 each undoubled, doubled 100, 200, 200, 300... not vulnerable and
// 200, 300, 300... vulnerable, redoubled twice that.
#include "engine/scoring.h"

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine_test_support.h"

namespace {

using namespace engine;

// One row of the table below: the tricks are the declarer's out of thirteen, and the total is
// signed from the declarer's side, so a defeated contract is negative. Four spades, not
// vulnerable, with 9 tricks is one down and gives -50.
struct ScoreCase
{
    const char* contract; // level, strain letter, X or XX
    bool vulnerable;
    int tricks;
    int total;
};

// Reads the level and the strain from the first two characters and ignores the rest, which
// doublesOf counts. Strain values start at 1 while find counts from 0, hence the + 1: "3N" gives
// level 3 and 4 + 1 = 5 for no trump. A letter outside the five would make find return npos, and
// npos + 1 wraps to 0, so rows must keep to C, D, H, S and N.
CallCode bidOf(const char* text)
{
    constexpr std::string_view strains = "CDHSN";
    return makeBid(text[0] - '0', static_cast<Strain>(strains.find(text[1]) + 1));
}
// Takes whatever follows the two characters of the bid as doubles: "1C" gives 0, "1CX" 1 and
// "1CXX" 2. This holds only while the level is one digit and the strain one letter.
int doublesOf(const char* text)
{
    return static_cast<int>(std::string_view(text).size()) - 2;
}

// Doubling can turn a part score into a game, which is why the low doubled contracts matter. 2HX
// scores 60 x 2 = 120, so the game bonus applies: 120 + 300 + 50 = 470. 2DX scores only 80 and
// stays a part score: 80 + 50 + 50 = 180. For the undertricks, 7SX with 6 tricks is seven down,
// not vulnerable: 100 + 200 + 200 + 4 x 300 = 1700.
const ScoreCase LawsTable[] = {
    // Part scores.
    {"1C", false, 7, 70},
    {"2D", true, 8, 90},
    {"1N", false, 7, 90},
    {"1N", false, 8, 120},
    {"2S", true, 9, 140},
    {"3H", false, 9, 140},
    // Games.
    {"3N", false, 9, 400},
    {"3N", true, 9, 600},
    {"4H", false, 10, 420},
    {"4S", true, 11, 650},
    {"5C", false, 11, 400},
    {"5D", true, 12, 620},
    {"2N", false, 10, 180},
    // Slams.
    {"6S", false, 12, 980},
    {"6H", true, 13, 1460},
    {"6N", true, 12, 1440},
    {"6C", false, 12, 920},
    {"7C", false, 13, 1440},
    {"7S", true, 13, 2210},
    {"7N", true, 13, 2220},
    {"7N", false, 13, 1520},
    // Doubled and redoubled, made and with overtricks.
    {"1CX", false, 7, 140},
    {"1CXX", false, 7, 230},
    {"2DX", false, 8, 180},
    {"2DXX", false, 8, 560},
    {"2HX", false, 8, 470},
    {"2HX", true, 8, 670},
    {"1NX", false, 8, 280},
    {"1NX", true, 9, 580},
    {"1NXX", true, 7, 760},
    {"1NXX", false, 9, 960},
    {"3NXX", false, 10, 1000},
    {"4SX", true, 11, 990},
    {"4SX", false, 12, 790},
    {"4HXX", true, 11, 1480},
    {"6CX", true, 12, 1540},
    {"7NXX", true, 13, 2980},
    // Undertricks undoubled.
    {"4S", false, 9, -50},
    {"4S", true, 9, -100},
    {"4S", false, 6, -200},
    {"4S", true, 6, -400},
    {"7N", false, 0, -650},
    // Undertricks doubled: 1, 2, 3, 4 and 7 down.
    {"4SX", false, 9, -100},
    {"4SX", false, 8, -300},
    {"4SX", false, 7, -500},
    {"4SX", false, 6, -800},
    {"7SX", false, 6, -1700},
    {"4SX", true, 9, -200},
    {"4SX", true, 8, -500},
    {"4SX", true, 7, -800},
    {"4SX", true, 6, -1100},
    {"7SX", true, 6, -2000},
    // Redoubled.
    {"4SXX", false, 9, -200},
    {"4SXX", false, 8, -600},
    {"4SXX", false, 7, -1000},
    {"4SXX", false, 6, -1600},
    {"7SXX", false, 6, -3400},
    {"4SXX", true, 9, -400},
    {"4SXX", true, 8, -1000},
    {"4SXX", true, 7, -1600},
    {"4SXX", true, 6, -2200},
    {"7SXX", true, 6, -4000},
    {"7NXX", true, 0, -7600},
};

TEST(ScoreContract, LawsTable)
{
    for (const ScoreCase& c : LawsTable) {
        const DealScore s = ScoreContract(bidOf(c.contract), doublesOf(c.contract), c.vulnerable, c.tricks);
        EXPECT_EQ(s.Total, c.total) << c.contract << (c.vulnerable ? " vulnerable " : " not vulnerable ")
                                    << c.tricks << " tricks";
        // The total must be the plain sum of the four parts, which works only because Fine already
        // carries its minus sign.
        EXPECT_EQ(s.Total, s.TrickScore + s.Prize + s.Robin + s.Fine) << c.contract;
    }
}

// Pins how a total is split, which the sum alone cannot show. Prize holds the part score, game and
// slam bonuses together with the bonus for making a doubled contract, and Robin holds the
// overtricks alone. 4SX vulnerable with 11 tricks: 120 x 2 = 240 for tricks, 500 + 50 = 550 as
// prize and 200 for one overtrick. 1CXX stays below 100 at 20 x 4 = 80, so its prize is 50 + 100 =
// 150.
TEST(ScoreContract, PartsOfTheScore)
{
    struct
    {
        const char* contract;
        bool vulnerable;
        int tricks;
        int trick, prize, robin, fine;
    } cases[] = {
        {"3N", false, 9, 100, 300, 0, 0}, // the no-trump first trick counts 40
        {"2HX", false, 8, 120, 350, 0, 0},   {"1CXX", false, 7, 80, 150, 0, 0},
        {"4SX", true, 11, 240, 550, 200, 0}, {"6N", true, 12, 190, 1250, 0, 0},
        {"7C", false, 13, 140, 1300, 0, 0},  {"3N", false, 8, 0, 0, 0, -50},
    };
    for (const auto& c : cases) {
        const DealScore s = ScoreContract(bidOf(c.contract), doublesOf(c.contract), c.vulnerable, c.tricks);
        EXPECT_EQ(s.TrickScore, c.trick) << c.contract;
        EXPECT_EQ(s.Prize, c.prize) << c.contract;
        EXPECT_EQ(s.Robin, c.robin) << c.contract;
        EXPECT_EQ(s.Fine, c.fine) << c.contract;
    }
}

// A played deal ready for ScoreDeal, offline (side 1 West-East, side 2 North-South).
class ScoreDealTest : public ::testing::Test
{
  protected:
    // Writes only the fields named here, so scores already in d carry over into the next deal; a
    // test that wants a fresh table must reset d before the call, not after it.
    void played(const char* contract, Position declarer, int declarerTricks, Vul vul = Vul::None)
    {
        d.Contract = bidOf(contract);
        d.DoubleLevel = static_cast<std::uint8_t>(doublesOf(contract));
        // The level counts tricks beyond the first six: 3N needs 3 + 6 = 9.
        d.TricksNeeded = static_cast<std::uint8_t>(bidLevel(d.Contract) + 6);
        d.TrumpLetter = bidStrain(d.Contract);
        d.DeclarerPosition = declarer;
        d.Vulnerability = vul;
        d.SideTricks[sideOf(declarer)] = declarerTricks;
        // Every deal has thirteen tricks, so the defenders hold what the declarer does not.
        d.SideTricks[otherSide(sideOf(declarer))] = 13 - declarerTricks;
        // ScoreDeal moves the phase on to PhaseDealScored, so a test that scores several deals
        // through one d has to come back through here each time.
        d.GamePhase = PhaseDealOver;
        d.DealCounter = 5;
    }
    DealState d;
    enginetest::RecordingObserver seen;
};

TEST_F(ScoreDealTest, NorthSouthMakeThreeNoTrump)
{
    d.SideScore[2] = 100;
    d.CycleScoreBase = 1000;
    played("3N", Position::Top, 9);
    const DealScored scored = ScoreDeal(d, {});
    const DealScore& s = scored.score;
    EXPECT_EQ(s.resultText(), "+400");
    EXPECT_EQ(d.SideScore[2], 500);
    EXPECT_EQ(d.SideScore[1], 0);
    // The balance is side 2 less side 1, here 500 - 0. The cycle score is the base plus that
    // balance, 1000 + 500, so the 100 points held before this deal count in it too.
    EXPECT_EQ(d.MatchBalance, 500);
    EXPECT_EQ(d.CycleScore, 1500);
    EXPECT_EQ(d.GamePhase, PhaseDealScored);
    EXPECT_TRUE(d.MayLeave);
    EXPECT_TRUE(scored.buttons.MayLeave);
    EXPECT_TRUE(seen.sounds.empty()) << "the view voices the result";
    EXPECT_TRUE(seen.boards.empty()) << "the view draws the boards";
    // North's contract: lines 4..6.
    ASSERT_TRUE(scored.statistics.has_value());
    // A declarer owns three lines in a row: points gained by North-South, points they lost, and
    // the number of deals. The remaining lines must stay at zero, since a deal belongs to one
    // declarer only.
    const StatIncrements& inc = *scored.statistics;
    EXPECT_EQ(inc[4], 400);
    EXPECT_EQ(inc[5], 0);
    EXPECT_EQ(inc[6], 1);
    EXPECT_EQ(inc[1] + inc[2] + inc[3] + inc[7] + inc[8] + inc[9], 0);
}

// Undertricks are added to the defenders' score and never taken from the declarer's. The result
// text and the balance are seen from side 2, so one down reads "-50" when South declares and "+50"
// when West does.
TEST_F(ScoreDealTest, DownOneGoesToTheDefenders)
{
    played("3N", Position::Bottom, 8);
    DealScored scored = ScoreDeal(d, {});
    EXPECT_EQ(scored.score.resultText(), "-50");
    EXPECT_EQ(d.SideScore[1], 50);
    EXPECT_EQ(d.MatchBalance, -50);
    ASSERT_TRUE(scored.statistics.has_value());
    EXPECT_EQ((*scored.statistics)[8], 50); // South's contract, lost by North-South
    EXPECT_EQ((*scored.statistics)[9], 1);

    // A default state drops the 50 points of the first deal, so the second one is counted from
    // zero.
    DealState other;
    d = other;
    played("3N", Position::Left, 8);
    scored = ScoreDeal(d, {});
    EXPECT_EQ(scored.score.resultText(), "+50");
    EXPECT_EQ(d.SideScore[2], 50);
    ASSERT_TRUE(scored.statistics.has_value());
    EXPECT_EQ((*scored.statistics)[1], 50); // West's contract, gained by North-South
    EXPECT_EQ((*scored.statistics)[3], 1);
}

// Vulnerability names compass seats while the declarer is a table position, so LocalPlayer has to
// be taken into account. Four spades just made is 120 + 500 = 620 vulnerable and 120 + 300 = 420
// otherwise. The same position, Bottom, is South by default but West when LocalPlayer is 3, and
// then EastWest applies to it.
TEST_F(ScoreDealTest, VulnerabilityFollowsTheDeclarersSeats)
{
    played("4S", Position::Right, 10, Vul::EastWest);
    EXPECT_EQ(ScoreDeal(d, {}).score.Total, 620);
    d = DealState{};
    played("4S", Position::Top, 10, Vul::EastWest);
    EXPECT_EQ(ScoreDeal(d, {}).score.Total, 420);
    d = DealState{};
    d.LocalPlayer = 3; // sits West: its side 2 is West-East
    played("4S", Position::Bottom, 10, Vul::EastWest);
    EXPECT_EQ(ScoreDeal(d, {}).score.Total, 620);
}

// An empty optional, not a list of zeros, tells the caller that the deal must not count at all.
// Rated play does keep statistics, like single play.
TEST_F(ScoreDealTest, NetworkPlayKeepsNoStatistics)
{
    played("2H", Position::Top, 8);
    EXPECT_FALSE(ScoreDeal(d, {PlayMode::LanHost, 0, false}).statistics.has_value());
    played("2H", Position::Top, 8);
    EXPECT_FALSE(ScoreDeal(d, {PlayMode::Tournament, 2, false}).statistics.has_value());
    played("2H", Position::Top, 8);
    EXPECT_TRUE(ScoreDeal(d, {PlayMode::Rated, 0, false}).statistics.has_value());
}

TEST_F(ScoreDealTest, ShowCardsAtEndRefillsTheHands)
{
    for (int i = 1; i <= DeckSize; ++i)
        d.DeckCards[i] = Card::fromIndex(i);
    played("1C", Position::Top, 7);
    // Emptied first, so the 13 checked below can only come from ScoreDeal dealing again out of
    // DeckCards. Card 39 is 3 x 13, the last of the third block of thirteen in the deck.
    d.CardsLeft.fill(0);
    EXPECT_TRUE(ScoreDeal(d, {PlayMode::Single, 0, true}).handsShown);
    EXPECT_EQ(d.CardsLeft[1], 13);
    EXPECT_EQ(d.Hands[Position::Bottom][1], Card::fromIndex(1));
    EXPECT_EQ(d.Hands[Position::Left][13], Card::fromIndex(39));
}

// Without a call to played there is no contract. The phase must then stay where it was, and
// callers have to look at scored, because a Total of 0 does not say by itself that nothing was
// scored.
TEST_F(ScoreDealTest, PassedOutDealIsNotScored)
{
    d.GamePhase = PhaseDealOver;
    const DealScored scored = ScoreDeal(d, {});
    EXPECT_FALSE(scored.scored);
    EXPECT_EQ(scored.score.Total, 0);
    EXPECT_EQ(d.GamePhase, PhaseDealOver);
    EXPECT_FALSE(scored.statistics.has_value());
}

// In these rows a run ends at deals 80 and 160 in single play, 32 in rated play and 16 or 48 on a
// network, and there the next game is off. In the middle of a network match nobody may leave, and
// only the host and tournament seat 1 move the table on, after a pause of 5000 or 3000 ms.
// MatchFinished is for network matches: it stays false at the end of a single or rated run.
TEST(EndOfDealButtons, ByPlayModeAndDeal)
{
    struct
    {
        PlayMode mode;
        int tourSeat, deal;
        bool mayLeave, next, exit;
        int pause;
        bool matchFinished;
    } cases[] = {
        {PlayMode::Single, 0, 17, true, true, true, 0, false},
        {PlayMode::Single, 0, 80, true, false, true, 0, false},
        {PlayMode::Single, 0, 160, true, false, true, 0, false},
        {PlayMode::Rated, 0, 32, true, false, true, 0, false},
        {PlayMode::Rated, 0, 33, true, true, false, 0, false},
        {PlayMode::LanHost, 0, 16, true, false, true, 0, true},
        {PlayMode::LanHost, 0, 7, false, true, false, 5000, false},
        {PlayMode::LanGuest, 0, 7, false, false, false, 0, false},
        {PlayMode::LanGuest, 0, 48, true, false, true, 0, true},
        {PlayMode::Tournament, 1, 16, true, false, true, 0, true},
        {PlayMode::Tournament, 3, 16, true, false, false, 0, true},
        {PlayMode::Tournament, 1, 5, false, true, false, 3000, false},
        {PlayMode::Tournament, 2, 5, false, false, false, 0, false},
    };
    for (const auto& c : cases) {
        const EndOfDealButtons b = endOfDealButtons(c.mode, c.tourSeat, c.deal);
        const std::string what =
            "mode " + std::to_string(static_cast<int>(c.mode)) + " deal " + std::to_string(c.deal);
        EXPECT_EQ(b.MayLeave, c.mayLeave) << what;
        EXPECT_EQ(b.NextGameEnabled, c.next) << what;
        EXPECT_EQ(b.ExitToMenuEnabled, c.exit) << what;
        EXPECT_EQ(b.PauseMs, c.pause) << what;
        EXPECT_EQ(b.MatchFinished, c.matchFinished) << what;
    }
}

} // namespace
