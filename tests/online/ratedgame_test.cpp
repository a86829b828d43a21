// Rated play's records, and the booking against stand-ins for what the real server never does:
// an answer without the record, a refused charge.
#include "engine/ratingrule.h"
#include "online/accountrecords.h"
#include "online/ratedgame.h"
#include "platform/cp1251.h"
#include "platform/scrambler.h"
#include "ratedsteps_fixture.h"
#include "standins/http_standin.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "words/words.h"

#include <gtest/gtest.h>
#include <mutex>

using namespace online;

namespace {

// The charge adds 16 deals and takes off 8000 points before play. A rating is the average per deal
// plus deals / 80, so 12.5 over 100 deals holds 1.25 for the deals and 11.25 * 100 = 1125 points.
// Charged, that gives (1125 - 8000) / 116 + 116 / 80 = -59.267241 + 1.45 = -57.817241.
TEST(RatedFormulas, TheChargedRecordKeepsTheCycleAtZero)
{
    TQorGame before;
    before.Kon = 100;
    before.Rating = 12.5;
    before.KonL = 48;
    before.Score = 700;
    before.Best = 900;
    const TQorGame g = ChargedGame(before);
    EXPECT_EQ(g.Kon, 116);
    EXPECT_NEAR(g.Rating, -57.817241, 1e-6);
    EXPECT_EQ(g.KonL, 0);
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(g.Best, 900);
}

// One settlement: kon and best belong to the record as read, konL is the cycle's count before this
// match. cycleScore is stored as it stands, so it must already include the match.
struct SettleCase
{
    const char* name;
    int kon, konL, best, cycleScore;
    int wantKon, wantKonL, wantScore, wantBest, wantSessions;
};

// A match adds 16 to konL: 48 becomes 64, while 64 and 72 reach 80 or more and close the cycle.
// Closing resets KonL and Score, raises Sessions by one and lifts Best only to a higher score. Kon
// stays 116 because the charge has already counted these deals.
TEST(RatedFormulas, SettlementAdvancesOrCompletesTheCycle)
{
    const SettleCase cases[] = {
        {"mid-cycle", 116, 48, 900, 1300, 116, 64, 1300, 900, 2},
        {"cycle complete, better", 116, 64, 900, 1300, 116, 0, 0, 1300, 3},
        {"cycle complete, not better", 116, 64, 2000, 1300, 116, 0, 0, 2000, 3},
        {"cycle over-complete", 116, 72, 900, -50, 116, 0, 0, 900, 3},
    };
    for (const SettleCase& c : cases) {
        TQorGame read;
        read.Kon = c.kon;
        // Settling gives the 8000 back and adds the 600 of the match: (1125 + 600) / 116 + 1.45 =
        // 16.320690. The cycle has no part in it, so the four cases share one rating.
        read.Rating = engine::RatingAtStart(116, 16, 8000, 12.5, 80);
        read.Best = c.best;
        read.Sessions = 2;
        const TQorGame g = SettledGame(read, c.konL, 600, c.cycleScore);
        EXPECT_EQ(g.Kon, c.wantKon) << c.name;
        EXPECT_EQ(g.KonL, c.wantKonL) << c.name;
        EXPECT_EQ(g.Score, c.wantScore) << c.name;
        EXPECT_EQ(g.Best, c.wantBest) << c.name;
        EXPECT_EQ(g.Sessions, c.wantSessions) << c.name;
        EXPECT_NEAR(g.Rating, 16.320690, 1e-6) << c.name;
    }
}

TEST(RatedFormulas, ARecordWithoutCountedDealsIsSettledWithoutDividingByThem)
{
    // With Kon at 0 there is no charge to give back, and the old 3.0 drops out: 480 / 16 + 16 / 80
    // = 30.2.
    TQorGame read; // the booking is gone: no deals counted
    read.Rating = 3.0;
    const TQorGame g = SettledGame(read, 0, 480, 480);
    EXPECT_TRUE(std::isfinite(g.Rating));
    EXPECT_EQ(g.Kon, 16) << "the match's own deals";
    EXPECT_DOUBLE_EQ(g.Rating, 480.0 / 16 + 16.0 / 80);
}

TEST(RatedFormulas, ThePrizeOfAPlace)
{
    // Both edges of the paid range are here: 10 is the last place with a prize, and zero or
    // negative places earn nothing.
    const std::pair<int, int> cases[] = {{1, 25}, {2, 10}, {10, 10}, {11, 0}, {0, 0}, {-1, 0}};
    for (auto [place, prize] : cases)
        EXPECT_EQ(CyclePrizeOf(place), prize) << place;
}

// The account service as a stand-in: the reply to each operation by its marker field.
class RatedStandIn : public RatedStepsTest
{
  protected:
    // The base SetUp fills the steps, so it runs first. The account starts as a fresh record
    // charged for one match: -8000 / 16 + 16 / 80 = -499.8.
    void SetUp() override
    {
        RatedStepsTest::SetUp();
        program.AccountAddress = QString::fromLatin1(
            EncodeText(server.url("/account").toLatin1(), ServiceSettings::ServiceAddressKey));
        program.Language = 0;
        account.User.Nick = QStringLiteral("Ann");
        account.User.Pw = QStringLiteral("pw");
        account.Game.Kon = 16;
        account.Game.Rating = -499.8;
    }
    void answer(const QByteArray& read, const QByteArray& save)
    {
        std::lock_guard lock(mutex);
        readReply = read;
        saveReply = save;
    }
    // Counts saves by the crdbr4ses field, which the read request does not carry; crdbr4best would
    // not do, since reads send it too.
    int saves() const
    {
        int n = 0;
        for (const standins::HttpRequest& r : server.requests())
            n += r.body.contains("crdbr4ses=") ? 1 : 0;
        return n;
    }

    // The mutex and replies are declared before the server, whose handler uses them: they are
    // built earlier and destroyed later than it.
    std::mutex mutex;
    QByteArray readReply, saveReply;
    standins::HttpStandIn server{[this](const standins::HttpRequest& r) {
        std::lock_guard lock(mutex);
        return standins::HttpReply::text(200, r.body.contains("crdbr4ses=") ? saveReply : readReply);
    }};
};

// The dialog moves the state from 2 to 3, and the failed read then puts it at 1, not back at 2.
TEST_F(RatedStandIn, AReplyWithoutTheRecordBooksNothing)
{
    answer("ok", "ok");
    std::uint8_t state = 2;
    EXPECT_FALSE(BeginRatedGame(program, account, rated, state, steps));
    EXPECT_EQ(saves(), 0) << "the real record is never overwritten with reset values";
    EXPECT_FALSE(rated.GameRecordOk);
    EXPECT_FALSE(rated.RatedBooked);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(account.Game.Kon, 16);
    EXPECT_DOUBLE_EQ(account.Game.Rating, -499.8);
    EXPECT_EQ(log, (std::vector<QString>{"notice " + RatedWords::CouldNotConnect[0], "lamp 1"}));
}

TEST_F(RatedStandIn, ARefusedChargeIsTakenBackTwiceAndSignsOut)
{
    answer("$16 0 -499.8 0 0 0 0 #$", "no");
    std::uint8_t state = 2;
    EXPECT_FALSE(BeginRatedGame(program, account, rated, state, steps));
    EXPECT_EQ(saves(), 3);
    // Request 0 is the read, 1 the charge of 16 + 16 = 32 deals, 2 and 3 the attempts to restore
    // the 16 read before.
    const auto requests = server.requests();
    EXPECT_TRUE(requests[1].body.contains("crdbr4kon=32&")) << "the charge";
    EXPECT_TRUE(requests[2].body.contains("crdbr4kon=16&crdbr4best=0&crdbr4rating=-499.8&"))
        << "the record before";
    EXPECT_TRUE(requests[3].body.contains("crdbr4kon=16&"));
    EXPECT_EQ(log,
              (std::vector<QString>{"sound WWrongs", "wait 2000", "sound WWrongs", "wait 3000",
                                    "sound WWrongs", "notice " + RatedWords::CouldNotConnect[0], "lamp 1"}));
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(rated.RatedGameOn);
}

TEST_F(RatedStandIn, ClosingTheDialogWithoutRatedPlayChangesNothing)
{
    // This dialog leaves the state at 2 instead of setting 3, so the routine returns before any
    // request or step.
    steps.OpenAccountDialog = [](std::uint8_t&) {};
    std::uint8_t state = 2;
    EXPECT_FALSE(BeginRatedGame(program, account, rated, state, steps));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(state, 2);
}

TEST_F(RatedStandIn, AFailedSettlementAsksToRepeatAndKeepsTheRecord)
{
    answer("$32 0 -245.6 0 0 0 0 #$", "no");
    account.Game.KonL = 48;
    rated.RatedBooked = rated.RatedGameOn = true;
    int asked = 0;
    steps.Confirm = [&](const QString& q) {
        EXPECT_EQ(q, RatedWords::CouldNotConnect[0] + "\n" + UWords::Repeat[0]);
        return ++asked < 2; // Yes once, then No
    };
    PostGameResult(program, account, rated, 3, 300, 900, steps);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(saves(), 2);
    // The reply carries 0 for this field, so 48 shows that the account's own cycle count survives,
    // while Kon is taken from the reply.
    EXPECT_EQ(account.Game.KonL, 48);
    EXPECT_EQ(account.Game.Kon, 32) << "the record as read, the charge still on it";
    EXPECT_FALSE(rated.RatedBooked);
    EXPECT_FALSE(rated.RatedGameOn);
    EXPECT_FALSE(rated.CycleSettled);
}

} // namespace
