// The pure routines of the game flow and the menu screen.
#include <gtest/gtest.h>

#include "app/cardclicks.h"
#include "app/endmatch.h"
#include "app/gameloop.h"
#include "app/menustart.h"
#include "app/newdeal.h"
#include "app/tablesession.h"
#include "engine/dealstate.h"
#include "engine/shuffle.h"
#include "netplay/dealmessage.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/mainscreen.h"

using namespace engine;

// The first argument is the player, the second the leader, who has slot 1. Left comes next after
// Bottom and so gets slot 2. Top is one step before Right: a plain remainder of -1 would give slot
// 0, where the wrapped one gives 3 and slot 4.
TEST(TrickSlot, CountsFromTheLeaderWithANonNegativeModulo)
{
    EXPECT_EQ(TrickSlotAt(Position::Left, Position::Left), 1);
    EXPECT_EQ(TrickSlotAt(Position::Bottom, Position::Left), 4);
    EXPECT_EQ(TrickSlotAt(Position::Left, Position::Bottom), 2);
    EXPECT_EQ(TrickSlotAt(Position::Top, Position::Right), 4);
}

TEST(DealCounterHint, CountsTheCycleAndTheSession)
{
    SharedState state;
    state.Language = 0;
    // The round in the cycle is counted from 1, so deal 80 shows as 80 / 80 and not as 0, and deal
    // 81 starts again at 1.
    EXPECT_EQ(DealCounterHintText(state.Language, HintMode::Club, 80, 0, 16),
              QStringLiteral("General number of game: 80\n\rNumber of round in a current cycle: 80 / 80"));
    EXPECT_TRUE(
        DealCounterHintText(state.Language, HintMode::Club, 81, 0, 16).endsWith(QStringLiteral(" 1 / 80")));
    // A tournament counts by the match length passed last: (33 - 1) % 16 + 1 = 1. Its hint has two
    // lines, the rated one three.
    const QString tour = DealCounterHintText(state.Language, HintMode::Tournament, 33, 0, 16);
    EXPECT_EQ(tour.count(QStringLiteral("\n\r")), 1);
    EXPECT_TRUE(tour.endsWith(QStringLiteral(" 1 / 16")));
    EXPECT_EQ(DealCounterHintText(state.Language, HintMode::RatedOrNetwork, 32, 0, 16)
                  .count(QStringLiteral("\n\r")),
              2);
}

TEST(MenuIcons, PhaseFiveIsFollowedByPhaseZero)
{
    // There are six phases, 0 to 5. The first three icons run one phase apart, so phase 5 goes on
    // with 0 and 1.
    EXPECT_EQ(MenuIconFrames(5), (std::array<int, 6>{5, 0, 1, 3, 3, 2}));
    EXPECT_EQ(MenuIconFrames(6), MenuIconFrames(0));
}

TEST(MemberButton, ShowsCycleGamesAndScoreOrGamesAndRating)
{
    // The line has fixed columns: 20 for the name, 10 for the rating, 7 for the deals, a space, 6
    // for the score and 15 for the password, 59 in all.
    const QByteArray line = QByteArray("Anna").leftJustified(20, ' ') + "  1,250000" + "    160" + " " +
                            "  1200" + QByteArray(15, '0');
    const QString name = QStringLiteral("Anna").leftJustified(20, QLatin1Char(' '));
    // 160 deals are two full cycles, so the games of the current cycle show as 0. The other mode
    // shows all 160 and cuts the rating to two decimals.
    EXPECT_EQ(MemberButtonText(line, 1), name + QStringLiteral("      0      1200"));
    EXPECT_EQ(MemberButtonText(line, 2), name + QStringLiteral("      160    1,25"));
    // An empty slot is a line of # signs with the same 59 columns. They are shown as they are and
    // not turned into zeros.
    const QByteArray empty = QByteArray(37, '#') + ' ' + QByteArray(21, '#');
    EXPECT_EQ(MemberButtonText(empty, 1),
              QString(20, QLatin1Char('#')) + QStringLiteral("    ###    ######"));
    EXPECT_TRUE(MemberButtonText(empty, 2).endsWith(QStringLiteral("######")));
}

TEST(MemberButton, ALongNameIsCutWithDotsAndKeepsTheColumns)
{
    // Stands in for a font with ten units a character. The text has 33 characters and measures
    // 330, so it must shrink to 30. The 13 characters of the columns stay whole, which leaves 17
    // for the shortened name and its dots.
    const auto width = [](const QString& t) { return static_cast<int>(t.size()) * 10; };
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRST    12    300");
    const QString fitted = FitMenuText(text, 300, width);
    EXPECT_LE(width(fitted), 300);
    EXPECT_TRUE(fitted.contains(QStringLiteral("...")));
    EXPECT_TRUE(fitted.endsWith(QStringLiteral("    12    300")));
    EXPECT_EQ(FitMenuText(QStringLiteral("short"), 300, width), QStringLiteral("short"));
}

TEST(MemberLine, SplitsIntoTheStanding)
{
    // The rating is stored with a decimal comma and still has to parse as -0.5. The name keeps its
    // padding, and the password keeps its leading mark.
    const QByteArray line = QByteArray("Boris").leftJustified(20, ' ') + " -0,500000" + "     17" + " " +
                            "  -250" + QByteArray("*0a1b2c3d4e5f6a");
    const MemberStanding m = ParseMemberLine(line);
    EXPECT_EQ(m.name, QByteArray("Boris").leftJustified(20, ' '));
    EXPECT_DOUBLE_EQ(m.rating, -0.5);
    EXPECT_EQ(m.dealCounter, 17);
    EXPECT_EQ(m.cycleScoreBase, -250);
    EXPECT_EQ(m.password, QByteArray("*0a1b2c3d4e5f6a"));
    // A line too short for the columns yields zeros for the numbers.
    const MemberStanding bad = ParseMemberLine("short");
    EXPECT_EQ(bad.dealCounter, 0);
    EXPECT_EQ(bad.cycleScoreBase, 0);
}

TEST(DealMessage, Is209CharactersWithTwoDigitRanks)
{
    // The fixed seed makes the deal the same in every run.
    Random random(5);
    DealState d;
    ShuffleDeck(d, random);
    const QByteArray message = netplay::buildDeal({d.DeckCards});
    // One letter, then 52 fields of two characters, then 52 ranks of two digits: 1 + 104 + 104 =
    // 209.
    ASSERT_EQ(message.size(), 209);
    EXPECT_EQ(message[0], 'b');
    for (int i = 0; i < 52; ++i) {
        // The ranks begin at 105 and the last one takes 207 and 208. Text that is no number
        // converts to 0 and fails the lower bound.
        const int rank = message.mid(105 + 2 * i, 2).toInt();
        EXPECT_GE(rank, 1);
        EXPECT_LE(rank, 13);
    }
}

TEST(MatchCounters, SinglePlayCountsDealsCycleAndScore)
{
    // Deals go to index 0, a completed cycle to 1, points won to 2 and points lost, without their
    // sign, to 3. Deal 80 completes a cycle, deal 12 does not.
    EXPECT_EQ(MatchCounters(350, 5, 80, true, false, false),
              (std::array<int, 12>{5, 1, 350, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(MatchCounters(-120, 3, 12, true, false, false),
              (std::array<int, 12>{3, 0, 0, 120, 0, 0, 0, 0, 0, 0, 0, 0}));
    // With the second flag set in place of the first, the deals are counted at index 4.
    EXPECT_EQ(MatchCounters(10, 16, 32, false, true, false)[4], 16);
}

TEST(ComputerSeats, NorthDeclaringPlaysBothNorthAndSouth)
{
    SharedState state;
    state.NetworkMode = false;
    TableSession session(state);
    DealState& d = session.deal();
    // With Top as declarer, the computer also plays the dummy at Bottom, the human's own seat.
    // When Bottom declares, the human plays both hands and the computer keeps the defenders.
    d.DeclarerPosition = Position::Top;
    d.DummyPosition = Position::Bottom;
    EXPECT_TRUE(session.computerPlaysNow(Position::Top));
    EXPECT_TRUE(session.computerPlaysNow(Position::Bottom));
    d.DeclarerPosition = Position::Bottom;
    d.DummyPosition = Position::Top;
    EXPECT_FALSE(session.computerPlaysNow(Position::Top)) << "the human plays the dummy";
    EXPECT_FALSE(session.computerPlaysNow(Position::Bottom));
    EXPECT_TRUE(session.computerPlaysNow(Position::Left));
}
