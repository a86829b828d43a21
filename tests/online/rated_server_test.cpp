// Rated play and the statistics client against the real bridge-server: a match booked, abandoned
// (it stays charged), booked again and settled; the end of a rated cycle with its submission and
// prize; the statistics sends summed; and all of it with the server stopped.
#include "online/accountclient.h"
#include "online/ratedgame.h"
#include "online/recordsclient.h"
#include "online/statsends.h"
#include "platform/scrambler.h"
#include "ratedsteps_fixture.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/serverprocess.h"
#include "words/words.h"

#include <gtest/gtest.h>

using namespace online;

namespace {

class RatedPlay : public RatedStepsTest
{
  protected:
    void SetUp() override
    {
        RatedStepsTest::SetUp();
        SharedState& s = program;
        s.AccountAddress = QString::fromLatin1(
            EncodeText(server.url("/account").toLatin1(), ServiceSettings::ServiceAddressKey));
        s.WorldTopTenUrl = server.url("/records");
        s.StatisticsUrl = server.url("/stat");
        s.Language = 0;
        signIn();
    }
    void signIn()
    {
        TQorUser u;
        u.Nick = servertest::uniqueNick("rt");
        u.Pw = QStringLiteral("secret1");
        u.City = QStringLiteral("Oslo");
        u.Country1 = QStringLiteral("Norway");
        u.Country2 = QStringLiteral("1-035");
        u.Sex = QLatin1Char('W');
        ASSERT_EQ(UserCreate(sharedWebClient(), accountAddress(program.AccountAddress), u),
                  CreateResult::Created);
        const LoginResult login =
            UserLogin(sharedWebClient(), accountAddress(program.AccountAddress), u.Nick, u.Pw);
        ASSERT_TRUE(login.ok);
        account.User = login.user;
        state = 2;
    }
    // The record as the service holds it.
    TQorGame onServer()
    {
        const AccountData& a = account;
        const GameResult r = ReadGame(sharedWebClient(), accountAddress(program.AccountAddress), a.User.Nick,
                                      a.User.Pw, a.AccountGameKey);
        EXPECT_TRUE(r.ok);
        return r.game;
    }
    // A whole rated match as the game plays it: booked, then settled with its score.
    void playMatch(int matchScore, int cycleScore)
    {
        ASSERT_TRUE(BeginRatedGame(program, account, rated, state, steps));
        PostGameResult(program, account, rated, state, matchScore, cycleScore, steps);
        ASSERT_FALSE(rated.RatedGameOn);
    }
    int balance()
    {
        return ReadBalance(sharedWebClient(), accountAddress(program.AccountAddress), account.User.Nick)
            .value;
    }

    servertest::ServerProcess server;
    std::uint8_t state = 1;
};

TEST_F(RatedPlay, AnAbandonedMatchStaysChargedAndTheNextOneIsSettled)
{
    // A first match of 1600 points and two more deals of the cycle: 16 deals, a total of 1600.
    playMatch(1600, 1600);
    state = 2;
    const TQorGame start = onServer();
    ASSERT_EQ(start.Kon, 16);
    ASSERT_EQ(start.KonL, 16);
    ASSERT_EQ(start.Score, 1600);

    // Booked, then abandoned: the charge stays on the service.
    ASSERT_TRUE(BeginRatedGame(program, account, rated, state, steps));
    EXPECT_EQ(state, 3);
    EXPECT_TRUE(rated.RatedBooked);
    EXPECT_TRUE(rated.RatedGameOn);
    EXPECT_EQ(account.Game.Kon, 16) << "the record before the charge is kept";
    EXPECT_EQ(account.Game.KonL, 16);
    TQorGame charged = onServer();
    EXPECT_EQ(charged.Kon, 32);
    EXPECT_NEAR(charged.Rating, (1600.0 - 8000.0) / 32 + 32.0 / 80, 1e-6);
    EXPECT_EQ(charged.KonL, 0);
    EXPECT_EQ(charged.Score, 0);
    state = 2; // the player quit the match

    // Booked again from the charged record, then settled with 600 in a cycle now at 0 deals.
    ASSERT_TRUE(BeginRatedGame(program, account, rated, state, steps));
    charged = onServer();
    EXPECT_EQ(charged.Kon, 48);
    EXPECT_EQ(account.Game.KonL, 0) << "the cycle was set back by the abandoned booking";
    PostGameResult(program, account, rated, state, 600, 600, steps);
    const TQorGame settled = onServer();
    EXPECT_EQ(settled.Kon, 48);
    // The old total 1600, minus 8000 for the abandoned match, plus 600.
    EXPECT_NEAR(settled.Rating, (1600.0 - 8000.0 + 600.0) / 48 + 48.0 / 80, 1e-6);
    EXPECT_EQ(settled.KonL, 16);
    EXPECT_EQ(settled.Score, 600);
    EXPECT_EQ(settled.Sessions, 0);
    EXPECT_FALSE(rated.RatedBooked);
    EXPECT_FALSE(rated.RatedGameOn);
    EXPECT_FALSE(rated.CycleSettled);
    EXPECT_FALSE(FinishRatedCycle(program, account, rated, steps)) << "no cycle ended";
    EXPECT_TRUE(log.empty());
}

TEST_F(RatedPlay, TheEndOfARatedCycleIsSubmittedAndItsPlacePaidOnce)
{
    // Four matches, then the fifth ends the cycle: the most sixteen deals can score, each time,
    // so that the cycle's row takes place 1 whatever ran before on the database.
    constexpr int Most = 121600;
    for (int match = 1; match <= 4; ++match) {
        playMatch(Most, Most * match);
        state = 2;
        ASSERT_FALSE(rated.CycleSettled);
    }
    const int before = balance();
    ASSERT_TRUE(BeginRatedGame(program, account, rated, state, steps));
    PostGameResult(program, account, rated, state, Most, 5 * Most, steps);
    const TQorGame settled = onServer();
    EXPECT_EQ(settled.Sessions, 1);
    EXPECT_EQ(settled.KonL, 0);
    EXPECT_EQ(settled.Best, 5 * Most);
    ASSERT_TRUE(rated.CycleSettled);

    ASSERT_TRUE(FinishRatedCycle(program, account, rated, steps));
    const SharedState& s = program;
    EXPECT_EQ(s.WorldPlace, 1);
    EXPECT_EQ(s.WorldScore, 5 * Most);
    EXPECT_EQ(s.CyclePrize, 25);
    EXPECT_EQ(balance(), before + 25);
    EXPECT_EQ(account.User.R04, before + 25);
    // The server wrote the cycle's row itself, under the account's own country and sex.
    const RecordsResult table =
        ReadOwnRecords(sharedWebClient(), s.WorldTopTenUrl, account.User.Nick, account.User.City, RatedTable);
    ASSERT_TRUE(table.ok);
    EXPECT_EQ(table.rows[0].Nick, account.User.Nick);
    EXPECT_EQ(table.rows[0].Score, 5 * Most);
    EXPECT_EQ(table.rows[0].Country, QStringLiteral("1-035"));
    EXPECT_EQ(table.rows[0].R07, QStringLiteral("W"));
    EXPECT_EQ(table.rows[1].Nick, QStringLiteral("#")) << "one row for one cycle";

    // The same place claimed again is not paid, nor is a bigger prize.
    const TQorUser& u = account.User;
    EXPECT_FALSE(ClaimCyclePrize(accountAddress(program.AccountAddress), u.Nick, u.Pw, RatedTable, 1, 25));
    EXPECT_FALSE(FinishRatedCycle(program, account, rated, steps)) << "only once per settled cycle";
    EXPECT_EQ(balance(), before + 25);
    EXPECT_TRUE(log.empty());
}

TEST_F(RatedPlay, WithTheServerStoppedNothingIsBookedAndNothingChanges)
{
    TQorGame start;
    start.Kon = 16;
    start.Rating = -499.8;
    account.Game = start;
    const TQorUser user = account.User;
    server.kill();

    EXPECT_FALSE(BeginRatedGame(program, account, rated, state, steps));
    EXPECT_EQ(state, 1);
    EXPECT_EQ(log, (std::vector<QString>{"notice " + RatedWords::CouldNotConnect[0], "lamp 1"}));
    EXPECT_EQ(account.Game.Kon, 16);
    EXPECT_DOUBLE_EQ(account.Game.Rating, -499.8);

    // A settlement that cannot reach the service asks once and keeps the record.
    log.clear();
    rated.RatedGameOn = true;
    PostGameResult(program, account, rated, 3, 500, 500, steps);
    EXPECT_EQ(log,
              (std::vector<QString>{"ask " + RatedWords::CouldNotConnect[0] + "\n" + UWords::Repeat[0]}));
    EXPECT_EQ(account.Game.Kon, 16);
    EXPECT_FALSE(rated.RatedGameOn);

    // A cycle's submission likewise, with no place and no prize.
    log.clear();
    rated.CycleSettled = true;
    rated.SettledCycleScore = 700;
    program.WorldPlace = 0;
    program.CyclePrize = 0;
    EXPECT_FALSE(FinishRatedCycle(program, account, rated, steps));
    EXPECT_EQ(log, (std::vector<QString>{"ask " + UWords::UnableToWriteResult[0] + " " + UWords::Repeat[0]}));
    EXPECT_EQ(program.WorldPlace, 0);
    EXPECT_EQ(program.CyclePrize, 0);
    EXPECT_EQ(account.User.R04, user.R04);

    // The statistics sends fail quietly.
    EXPECT_FALSE(StatSendStarts(sharedWebClient(), program.StatisticsUrl, StatGameCode, true));
    EXPECT_FALSE(StatSendCounters(sharedWebClient(), program.StatisticsUrl, StatGameCode, LongInt12{}));
    const StatReadResult read = StatRead(sharedWebClient(), program.StatisticsUrl, StatGameCode);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.stat.GID, StatGameCode);
}

TEST_F(RatedPlay, TheStatisticsSendsAreSummed)
{
    WebClient& c = sharedWebClient();
    const QString at = program.StatisticsUrl;
    const StatReadResult before = StatRead(c, at, StatGameCode);
    ASSERT_TRUE(before.ok);
    EXPECT_TRUE(StatSendStarts(c, at, StatGameCode, true));
    EXPECT_TRUE(StatSendStarts(c, at, StatGameCode, false));
    EXPECT_FALSE(StatSendLike(c, at, StatGameCode, 1, account.User.Nick)) << "no password";
    EXPECT_TRUE(StatSendLike(c, at, StatGameCode, 1, account.User.Nick, account.User.Pw));
    LongInt12 counters{};
    counters[0] = 16;
    counters[2] = 420;
    EXPECT_TRUE(StatSendCounters(c, at, StatGameCode, counters));
    EXPECT_TRUE(StatSendCounters(c, at, StatGameCode, counters));
    const StatReadResult after = StatRead(c, at, StatGameCode);
    ASSERT_TRUE(after.ok);
    EXPECT_EQ(after.stat.Stat1, before.stat.Stat1 + 2);
    EXPECT_EQ(after.stat.Stat2, before.stat.Stat2 + 1);
    EXPECT_EQ(after.stat.Stat3, before.stat.Stat3 + 1);
    EXPECT_EQ(after.stat.StatX[0], before.stat.StatX[0] + 32);
    EXPECT_EQ(after.stat.StatX[2], before.stat.StatX[2] + 840);
    EXPECT_EQ(after.stat.StatX[1], before.stat.StatX[1]);
    EXPECT_EQ(c.readTimeout(), WebClient::ShortReadMs);
}

} // namespace
