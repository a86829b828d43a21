/*
 * Runs the account service in a server process and sends it forms over HTTP: account creation,
 * sign-in, transfers, profiles, game records and cycle prizes. A marker field such as label0 or
 * labelqorsave tells the service what is asked, and the tests judge the status and the short body.
 * Where money or a rating is at stake, they also read the balance or record back. A rated match is
 * first booked and then settled; five of them complete a cycle, whose row in the rated table is
 * what a prize claim needs.
 */
#include "members.h"
#include "platform/cp1251.h"
#include "support/serverprocess.h"

#include <QDate>
#include <gtest/gtest.h>
#include <thread>

using namespace servertest;

namespace {

using Fields = QList<QPair<QByteArray, QString>>;

class AccountService : public ::testing::Test
{
  protected:
    // The defaults make a form that is accepted, so a test spoils just the field it is about. R04
    // claims a balance of 99999, which the server must ignore; R05 and R06 come back as sent at
    // sign-in.
    Fields createForm(const QString& nick, const QString& password = "secret")
    {
        return {{"nick", nick},
                {"pw", password},
                {"city", QString::fromUtf8("Москва")},
                {"country1", "Russia"},
                {"country2", "1-001"},
                {"sex", "W"},
                {"email", "a@b.c"},
                {"dater", "00.00.0000"},
                {"R01", "#"},
                {"R02", "#"},
                {"R03", "#"},
                {"R04", "99999"},
                {"R05", "5"},
                {"R06", "6"}};
    }
    // The body is ok for a new account and is for a nick already taken.
    QString create(const QString& nick, const QString& password = "secret")
    {
        return QString::fromLatin1(server.post("/account", createForm(nick, password)).body);
    }
    // Needs no password. The amount comes between dollar signs, as in $70$.
    QByteArray balance(const QString& nick)
    {
        return server.post("/account", {{"nick", nick}, {"labelqorread", "0"}}).body;
    }
    // The field nick is the account that receives; ownnick pays and signs with ownpw.
    platform::HttpResult transfer(const QString& from, const QString& to, const QString& amount,
                                  const QString& password = "secret")
    {
        return server.post(
            "/account",
            {{"nick", to}, {"labelqorsave", "0"}, {"R04", amount}, {"ownnick", from}, {"ownpw", password}});
    }

    // A game key whose completed rated cycles go to rated table 397.
    const QString ratedKey = uniqueKey();
    const QString ratedTable = QStringLiteral("397");
    // Must stay below ratedKey: members are initialised in the order of declaration, and the
    // arguments here are built from the key.
    ServerProcess server{std::nullopt, {"--rated-game", ratedKey + "=97"}};
};

TEST_F(AccountService, CreatesAnAccountOnceAndSignsItIn)
{
    const QString nick = uniqueNick("ann");
    EXPECT_EQ(create(nick), "ok");
    EXPECT_EQ(create(nick), "is");

    const auto login = server.post("/account", {{"nick", nick}, {"pw", "secret"}, {"label0", "0"}});
    ASSERT_TRUE(login.ok);
    // The balance is the server's starting balance, not the one the form sent; the date is today.
    const QString today = QDate::currentDate().toString("dd.MM.yyyy");
    // The reply is in code page 1251, its fields parted by blanks: the profile, the date, R01 to
    // R03, then 100 in place of the 99999 sent, then R05 and R06.
    EXPECT_EQ(platform::fromCp1251(login.body),
              QString::fromUtf8("$Москва Russia 1-001 W a@b.c ") + today + " # # # 100 5 6$");
}

TEST_F(AccountService, RefusesSignInAndReadsItCannotAnswer)
{
    const QString nick = uniqueNick("bob");
    ASSERT_EQ(create(nick), "ok");
    struct Case
    {
        const char* name;
        Fields form;
        int status;
        QByteArray body;
    };
    // At sign-in an unknown nick and a wrong password get the same status and body. A 200 with no
    // marks a request that was understood and refused, a 400 one whose kind the service does not
    // know.
    const Case cases[] = {
        {"wrong password", {{"nick", nick}, {"pw", "wrong"}, {"label0", "0"}}, 403, "no"},
        {"unknown nick", {{"nick", uniqueNick("nob")}, {"pw", "secret"}, {"label0", "0"}}, 403, "no"},
        {"balance of an unknown nick", {{"nick", uniqueNick("nob")}, {"labelqorread", "0"}}, 200, "no"},
        {"profile of an unknown nick", {{"nick", uniqueNick("nob")}, {"labelinforead", "0"}}, 200, "no"},
        {"game record with a wrong password",
         {{"nick", nick}, {"pw", "wrong"}, {"crdbr4best", "0"}},
         403,
         "no"},
        {"nick of one letter", createForm("x"), 200, "no"},
        {"nick with a blank", createForm("a b"), 200, "no"},
        {"empty password", createForm(uniqueNick("emp"), ""), 200, "no"},
        {"unknown form",
         {{"nick", nick}, {"labelnothing", "0"}},
         400,
         "no: this service knows no such request"},
    };
    for (const Case& c : cases) {
        const auto r = server.post("/account", c.form);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.body, c.body) << c.name;
    }
}

TEST_F(AccountService, MovesAPositiveAmountToAnotherAccountOnly)
{
    const QString ann = uniqueNick("ann"), bob = uniqueNick("bob");
    ASSERT_EQ(create(ann), "ok");
    ASSERT_EQ(create(bob), "ok");
    EXPECT_EQ(transfer(ann, bob, "30").body, "ok");
    EXPECT_EQ(balance(ann), "$70$");
    EXPECT_EQ(balance(bob), "$130$");

    struct Case
    {
        const char* name;
        QString from, to, amount, password;
        int status;
        QByteArray body;
    };
    // The balances stand at 70 and 130 now, so 71 is the smallest amount the payer cannot cover.
    // All rows but the one with the wrong password sign properly, so each fails for the reason it
    // names.
    const Case refused[] = {
        {"more than the balance", ann, bob, "71", "secret", 200, "no"},
        {"a negative amount", ann, bob, "-5", "secret", 200, "no"},
        {"nothing", ann, bob, "0", "secret", 200, "no"},
        {"to oneself", ann, ann, "5", "secret", 200, "no"},
        {"to an unknown nick", ann, uniqueNick("nob"), "5", "secret", 200, "no"},
        {"with a wrong password", ann, bob, "5", "wrong", 403, "no"},
        {"an amount that is no number", ann, bob, "5x", "secret", 400, "no: R04 is no number"},
    };
    for (const Case& c : refused) {
        const auto r = transfer(c.from, c.to, c.amount, c.password);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.body, c.body) << c.name;
    }
    // Same values as before the refusals, so neither half of a transfer was carried out.
    EXPECT_EQ(balance(ann), "$70$");
    EXPECT_EQ(balance(bob), "$130$");
}

// Transfers in both directions at once: some are refused for a short balance, none creates or
// loses a Qor.
TEST_F(AccountService, ConcurrentTransfersKeepTheSumOfBalances)
{
    const QStringList nicks{uniqueNick("c1"), uniqueNick("c2"), uniqueNick("c3")};
    for (const QString& n : nicks)
        ASSERT_EQ(create(n), "ok");
    const QString url = server.url("/account");
    std::vector<std::thread> threads;
    std::atomic<int> answered{0};
    for (int i = 0; i < 50; ++i)
        threads.emplace_back([&, i] {
            platform::HttpClient client(platform::HttpTimeouts{5000, 60000});
            // The payer is i % 3 and the receiver one or two places further on, changing every
            // three transfers: i = 0 pays from c1 to c2, i = 3 from c1 to c3. The offset is never
            // a multiple of 3, so nobody pays himself.
            const QString from = nicks[i % 3], to = nicks[(i + 1 + (i / 3) % 2) % 3];
            const auto r = client.postForm(url, {{"nick", to.toLatin1()},
                                                 {"labelqorsave", "0"},
                                                 {"R04", QByteArray::number(20 + i)},
                                                 {"ownnick", from.toLatin1()},
                                                 {"ownpw", "secret"}});
            // A refusal for a short balance counts as an answer; a transport error or any other
            // body does not.
            if (r.ok && (r.body == "ok" || r.body == "no")) ++answered;
        });
    // The threads use locals of this test by reference, and the sum means something only after the
    // last transfer.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(answered, 50);
    qint64 sum = 0;
    for (const QString& n : nicks) {
        const QByteArray b = balance(n);
        ASSERT_TRUE(b.startsWith('$') && b.endsWith('$')) << b.constData();
        sum += b.mid(1, b.size() - 2).toLongLong();
    }
    EXPECT_EQ(sum, 300);
}

TEST_F(AccountService, KeepsTheProfileAndTheGameRecord)
{
    const QString nick = uniqueNick("pro");
    ASSERT_EQ(create(nick), "ok");
    const QStringList names{"namei", "name2", "about",    "telephone", "emailo",  "website",    "skype",
                            "ok",    "vk",    "telegram", "facebook",  "twitter", "instagramm", "youtube"};
    Fields profile{{"nick", nick}, {"pw", "secret"}, {"labelinfosave", "0"}};
    // The reply joins the values with ~, so a ~ inside one would split it; it comes back as _.
    for (const QString& n : names)
        profile.append({n.toLatin1(), n == "about" ? QString::fromUtf8("Люблю бридж ~ и шахматы") : n + "!"});
    EXPECT_EQ(server.post("/account", profile).body, "ok");
    const auto read = server.post("/account", {{"nick", nick}, {"labelinforead", "0"}});
    EXPECT_EQ(
        platform::fromCp1251(read.body),
        QString::fromUtf8("$namei!~name2!~Люблю бридж _ и шахматы~telephone!~emailo!~website!~skype!~ok!~vk!~"
                          "telegram!~facebook!~twitter!~instagramm!~youtube!$"));

    const QString key = uniqueKey();
    const auto k = key.toLatin1();
    // With nick and password, best alone reads the record instead of saving it. A game not yet
    // played gives zeros and a #.
    EXPECT_EQ(server.post("/account", {{"nick", nick}, {"pw", "secret"}, {k + "best", "0"}}).body,
              "$0 0 0 0 0 0 0 #$");
    // A rated match of 600 points, booked and settled: 16 deals, the charge replaced by the score.
    const RatedReplies match = playRatedMatch(server, nick, key, 600);
    EXPECT_EQ(match.booking, "ok");
    EXPECT_EQ(match.settlement, "ok");
    // The reserved fields are the member's to keep beside a record that repeats the stored one.
    const Fields game{{"nick", nick},         {"pw", "secret"}, {k + "kon", "16"},  {k + "best", "0"},
                      {k + "rating", "37.7"}, {k + "ses", "0"}, {k + "konl", "16"}, {k + "score", "600"},
                      {k + "R1", "7"},        {k + "R2", "a b"}};
    EXPECT_EQ(server.post("/account", game).body, "ok");
    // The form repeated the stored deal count and rating, so nothing was booked or settled and
    // only the last two fields changed. Blanks part the fields here, so the one in the last value
    // comes back as _. The rating is 600 / 16 = 37.5 plus 0.2.
    EXPECT_EQ(server.post("/account", {{"nick", nick}, {"pw", "secret"}, {k + "best", "0"}}).body,
              "$16 0 37.7 0 16 600 7 a_b$");
    // Without a nick, kon asks for the list of rated members, each entry ended by a *.
    EXPECT_EQ(platform::fromCp1251(server.post("/account", {{k + "kon", "0"}}).body),
              "$1 " + nick + QString::fromUtf8(" Москва Russia 1-001 W 37.7*"));
    // Asks which place a rating would take: one equal to the best shares place 1, a lower one gets
    // 2.
    EXPECT_EQ(server.post("/account", {{k + "rating", "37.7"}}).body, "$1");
    EXPECT_EQ(server.post("/account", {{k + "rating", "3"}}).body, "$2");
}

TEST_F(AccountService, CountsTheMembers)
{
    // Compared before and after instead of with a fixed number, so members already present do no
    // harm.
    const auto before = server.post("/account", {{"label1", "0"}}).body;
    ASSERT_TRUE(before.startsWith('$'));
    ASSERT_EQ(create(uniqueNick("cnt")), "ok");
    EXPECT_EQ(server.post("/account", {{"label1", "0"}}).body,
              "$" + QByteArray::number(before.mid(1).toInt() + 1));
}

} // namespace

namespace {

// Five rated matches complete a cycle of 80 deals; the server writes its row of the rated table.
void completeCycle(ServerProcess& server, const QString& nick, const QString& key, int matchScore)
{
    // Five matches of 16 deals make the 80. A failed ASSERT leaves only this function, and the
    // calling test goes on.
    for (int match = 0; match < 5; ++match) {
        const RatedReplies r = playRatedMatch(server, nick, key, matchScore);
        ASSERT_EQ(r.booking, "ok") << match;
        ASSERT_EQ(r.settlement, "ok") << match;
    }
}

} // namespace

// A cycle prize is paid only for a cycle the server itself saw completed, for the place its row
// holds, at that place's amount and once per cycle. No client writes a row of a rated table, and
// the loop that once minted Qors (post a top row, claim, again) gains nothing.
TEST_F(AccountService, PaysACyclePrizeOnceForACycleTheServerCounted)
{
    const QString ann = uniqueNick("pa"), bob = uniqueNick("pb"), cy = uniqueNick("pc");
    for (const QString& nick : {ann, bob, cy})
        ASSERT_EQ(create(nick), "ok");
    // A claim is a transfer from a member to himself with gid and place added; without those two
    // the service refuses such a transfer.
    const auto claim = [&](const QString& nick, const QString& place, const QString& amount,
                           const QString& password = "secret", const QString& gid = "397") {
        return server.post("/account", {{"nick", nick},
                                        {"labelqorsave", "0"},
                                        {"R04", amount},
                                        {"ownnick", nick},
                                        {"ownpw", password},
                                        {"gid", gid},
                                        {"place", place}});
    };
    // Posts a row to the rated table as a client would. The answer is the place of the row the
    // server wrote itself, or no if there is none; the score sent plays no part.
    const auto submit = [&](const QString& nick, const QString& score, const QString& password = "secret") {
        return server.post("/records", {{"gid", ratedTable},
                                        {"nick", nick},
                                        {"city", "Oslo"},
                                        {"country", "1-035"},
                                        {"score", score},
                                        {"R7", "M"},
                                        {"R8", "5.7f"},
                                        {"R9", "#"},
                                        {"R10", "#*"},
                                        {"ownpw", password}});
    };
    EXPECT_EQ(claim(ann, "1", "25").body, "no") << "no cycle yet";
    EXPECT_EQ(submit(ann, "2147483647").body, "no") << "no cycle yet";
    // The table may already hold rows, so later counts are taken relative to this one.
    const QByteArray rowsBefore = server.post("/records", {{"rgid", ratedTable}}).body;

    // The highest score a cycle can reach takes place 1 whatever ran before; cy's lowest does not.
    completeCycle(server, ann, ratedKey, 121600);
    // Gives cy a row below the first place, for the refused claim of a better place than the one
    // held.
    completeCycle(server, cy, ratedKey, -121600);
    // Four matches are 64 deals, 16 short of a cycle however high the scores.
    for (int match = 0; match < 4; ++match)
        ASSERT_EQ(playRatedMatch(server, bob, ratedKey, 121600).settlement, "ok");
    EXPECT_EQ(server.post("/records", {{"rgid", ratedTable}}).body,
              "$" + QByteArray::number(rowsBefore.mid(1).toInt() + 2));
    EXPECT_EQ(submit(ann, "5").body, "$1") << "the place of the server's row, not of the score sent";
    EXPECT_EQ(submit(bob, "2147483647").body, "no") << "bob completed no cycle";
    EXPECT_EQ(submit(ann, "5", "wrong").status, 403);
    EXPECT_EQ(server.post("/records", {{"rgid", ratedTable}}).body,
              "$" + QByteArray::number(rowsBefore.mid(1).toInt() + 2));

    struct Case
    {
        const char* name;
        QString nick, place, amount, password, gid;
        int status;
    };
    // These run before the prize is paid, so none can fail merely because the cycle was used up.
    // Place 1 pays 25 and place 2 pays 10, so place 1 with 10 is refused.
    const Case refused[] = {
        {"a wrong password", ann, "1", "25", "wrong", "397", 403},
        {"the amount of another place", ann, "1", "10", "secret", "397", 200},
        {"a place beyond the ten", ann, "11", "0", "secret", "397", 200},
        {"a place the row does not hold", cy, "1", "25", "secret", "397", 200},
        {"no completed cycle", bob, "1", "25", "secret", "397", 200},
        {"a table of no cycle", ann, "1", "25", "secret", "396", 200},
        {"a table that is no rated one", ann, "1", "25", "secret", "43", 200},
    };
    for (const Case& c : refused) {
        const auto r = claim(c.nick, c.place, c.amount, c.password, c.gid);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.body, "no") << c.name;
    }
    EXPECT_EQ(balance(ann), "$100$");
    // A lower place than the row holds is paid at its own amount; the same cycle never twice.
    EXPECT_EQ(claim(ann, "2", "10").body, "ok");
    // The row holds place 1 but place 2 was claimed, so 100 + 10 = 110, and the cycle is now
    // spent.
    EXPECT_EQ(balance(ann), "$110$");
    // Posting a top score again still answers with the place but makes no new cycle, so the claim
    // stays refused.
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(submit(ann, "2147483647").body, "$1");
        EXPECT_EQ(claim(ann, "1", "25").body, "no") << round;
    }
    EXPECT_EQ(balance(ann), "$110$");
    EXPECT_EQ(balance(bob), "$100$");
    EXPECT_EQ(balance(cy), "$100$");
}

// The record moves only by a booked and settled rated match: no save sets a rating, a deal count,
// a cycle count or a best score of the member's choosing, and no settlement scores more than
// sixteen deals can.
TEST_F(AccountService, AMemberCannotSetHisOwnRating)
{
    const QString nick = uniqueNick("rt");
    ASSERT_EQ(create(nick), "ok");
    const auto k = ratedKey.toLatin1();
    // Sends a whole game record. The last four fields are fixed, so a case varies just the four
    // arguments.
    const auto save = [&](const QString& kon, const QString& rating, const QString& ses,
                          const QString& best) {
        return server
            .post("/account", {{"nick", nick},
                               {"pw", "secret"},
                               {k + "kon", kon},
                               {k + "best", best},
                               {k + "rating", rating},
                               {k + "ses", ses},
                               {k + "konl", "0"},
                               {k + "score", "0"},
                               {k + "R1", "0"},
                               {k + "R2", "#"}})
            .body;
    };
    struct Case
    {
        const char* name;
        QString kon, rating, ses, best;
    };
    const Case forged[] = {
        {"a rating of a billion", "0", "1e9", "0", "0"},
        {"deals of no match", "80", "5", "0", "0"},
        {"cycles never played", "0", "0", "50", "0"},
        {"a best score never made", "0", "0", "0", "99999"},
    };
    // From a record with no deals, the step accepted below is a deal count of 16; none of these
    // sends it.
    for (const Case& c : forged)
        EXPECT_EQ(save(c.kon, c.rating, c.ses, c.best), "no") << c.name;
    EXPECT_EQ(gameRecord(server, nick, ratedKey), "$0 0 0 0 0 0 0 #$");

    // A booked match settled with a rating that sixteen deals cannot reach.
    EXPECT_EQ(save("16", "1e9", "50", "99999"), "ok") << "the booking, whatever else it claims";
    // Only the deal count was taken from the form. Booking charges the match at once like a score
    // of -8000: -8000 / 16 = -500, plus the same 0.2 as in settled ratings. The settlement then
    // replaces this charge.
    EXPECT_EQ(gameRecord(server, nick, ratedKey), "$16 0 -499.8 0 0 0 0 #$");
    EXPECT_EQ(save("16", "1e9", "0", "0"), "no");
    // One point above what sixteen deals can score. A point is worth 1 / 16 = 0.0625 of rating, so
    // the number goes out with 15 digits; the default six would round it.
    EXPECT_EQ(save("16", QString::number(settledRating(16, 121601, -499.8), 'g', 15), "0", "0"), "no");
    EXPECT_EQ(save("16", QString::number(settledRating(16, 121600, -499.8), 'g', 15), "9", "9"), "ok");
    // 121600 / 16 = 7600, plus 0.2. The server works out the last match's 16 deals and its score
    // itself, since the form sent 0 for both, and it drops the 9s sent for ses and best.
    EXPECT_EQ(gameRecord(server, nick, ratedKey), "$16 0 7600.2 0 16 121600 0 #$");
    // Settled once: the same settlement again changes nothing.
    EXPECT_EQ(save("16", QString::number(settledRating(16, 121600, 7600.2), 'g', 15), "0", "0"), "no");
    EXPECT_EQ(server.post("/account", {{k + "kon", "0"}}).body.count('*'), 1);
}

// Wrong passwords slow the next tries of that nick, the right one too, for a while; another
// member signing in from the same address is not held up.
TEST_F(AccountService, SlowsSignInsAfterWrongPasswords)
{
    const QString ann = uniqueNick("sl"), bob = uniqueNick("sm");
    ASSERT_EQ(create(ann), "ok");
    ASSERT_EQ(create(bob), "ok");
    const auto login = [&](const QString& nick, const QString& password) {
        return server.post("/account", {{"nick", nick}, {"pw", password}, {"label0", "0"}});
    };
    EXPECT_TRUE(login(ann, "secret").body.startsWith('$'));
    // Three free failures, then each one closes the door twice as long: 16 s after the eighth.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(login(ann, "guess" + QString::number(i)).status, 403);
    // The waits after the fourth to the eighth failure are 1, 2, 4, 8 and 16 s. This try follows
    // the loop at once, so it falls within the last wait.
    const auto slowed = login(ann, "secret");
    EXPECT_EQ(slowed.status, 403);
    EXPECT_EQ(slowed.body, "no");
    // The balance of 100 covers the amount and the password is right, so only the wait can refuse
    // it.
    EXPECT_EQ(transfer(ann, bob, "5").body, "no") << "every signed request of the nick";
    EXPECT_TRUE(login(bob, "secret").body.startsWith('$'));
    EXPECT_EQ(balance(bob), "$100$");
}

// A transfer never takes a balance past the 32-bit limit that the game's client reads.
TEST(AccountCeiling, ATransferPastTheBalanceLimitIsRefused)
{
    // A server of its own, because the limit is out of reach from the fixture's starting balance
    // of 100.
    ServerProcess server(std::nullopt, {"--start-balance", "2000000000"});
    const QString ann = uniqueNick("ca"), bob = uniqueNick("cb");
    ASSERT_EQ(createMember(server, ann), "ok");
    ASSERT_EQ(createMember(server, bob), "ok");
    const auto transfer = [&](const QString& amount) {
        return server
            .post("/account", {{"nick", bob},
                               {"labelqorsave", "0"},
                               {"R04", amount},
                               {"ownnick", ann},
                               {"ownpw", MemberPassword}})
            .body;
    };
    // 2000000000 + 147483648 = 2147483648, one above the largest signed 32-bit number.
    EXPECT_EQ(transfer("147483648"), "no");
    // The payer is not charged when the receiver's limit stops the transfer.
    EXPECT_EQ(balanceOf(server, ann), 2000000000);
    EXPECT_EQ(balanceOf(server, bob), 2000000000);
    // One less lands exactly on 2147483647, which is still allowed.
    EXPECT_EQ(transfer("147483647"), "ok");
    EXPECT_EQ(balanceOf(server, bob), 2147483647);
    EXPECT_EQ(balanceOf(server, ann), 2000000000 - 147483647);
}
