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
    QString create(const QString& nick, const QString& password = "secret")
    {
        return QString::fromLatin1(server.post("/account", createForm(nick, password)).body);
    }
    QByteArray balance(const QString& nick)
    {
        return server.post("/account", {{"nick", nick}, {"labelqorread", "0"}}).body;
    }
    platform::HttpResult transfer(const QString& from, const QString& to, const QString& amount,
                                  const QString& password = "secret")
    {
        return server.post(
            "/account",
            {{"nick", to}, {"labelqorsave", "0"}, {"R04", amount}, {"ownnick", from}, {"ownpw", password}});
    }

    ServerProcess server;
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
            const QString from = nicks[i % 3], to = nicks[(i + 1 + (i / 3) % 2) % 3];
            const auto r = client.postForm(url, {{"nick", to.toLatin1()},
                                                 {"labelqorsave", "0"},
                                                 {"R04", QByteArray::number(20 + i)},
                                                 {"ownnick", from.toLatin1()},
                                                 {"ownpw", "secret"}});
            if (r.ok && (r.body == "ok" || r.body == "no")) ++answered;
        });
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
    EXPECT_EQ(server.post("/account", {{"nick", nick}, {"pw", "secret"}, {k + "best", "0"}}).body,
              "$0 0 0 0 0 0 0 #$");
    const Fields game{{"nick", nick},         {"pw", "secret"}, {k + "kon", "116"}, {k + "best", "900"},
                      {k + "rating", "12.5"}, {k + "ses", "1"}, {k + "konl", "32"}, {k + "score", "-40"},
                      {k + "R1", "7"},        {k + "R2", "a b"}};
    EXPECT_EQ(server.post("/account", game).body, "ok");
    EXPECT_EQ(server.post("/account", {{"nick", nick}, {"pw", "secret"}, {k + "best", "0"}}).body,
              "$116 900 12.5 1 32 -40 7 a_b$");
    EXPECT_EQ(platform::fromCp1251(server.post("/account", {{k + "kon", "0"}}).body),
              "$1 " + nick + QString::fromUtf8(" Москва Russia 1-001 W 12.5*"));
    EXPECT_EQ(server.post("/account", {{k + "rating", "12.5"}}).body, "$1");
    EXPECT_EQ(server.post("/account", {{k + "rating", "3"}}).body, "$2");
}

TEST_F(AccountService, CountsTheMembers)
{
    const auto before = server.post("/account", {{"label1", "0"}}).body;
    ASSERT_TRUE(before.startsWith('$'));
    ASSERT_EQ(create(uniqueNick("cnt")), "ok");
    EXPECT_EQ(server.post("/account", {{"label1", "0"}}).body,
              "$" + QByteArray::number(before.mid(1).toInt() + 1));
}

} // namespace

// A cycle prize is paid only for the place the account's newest row of a rated table holds, at
// that place's amount, once per row and no more often than the account completed cycles.
TEST_F(AccountService, PaysACyclePrizeOnlyForAConfirmedPlace)
{
    const QString ann = uniqueNick("pa"), bob = uniqueNick("pb"), cy = uniqueNick("pc");
    const QString key = uniqueKey();
    const auto k = key.toLatin1();
    for (const QString& nick : {ann, bob, cy}) {
        ASSERT_EQ(create(nick), "ok");
        const QString sessions = nick == bob ? "0" : "1";
        const Fields game{{"nick", nick},      {"pw", "secret"},      {k + "kon", "80"}, {k + "best", "0"},
                          {k + "rating", "1"}, {k + "ses", sessions}, {k + "konl", "0"}, {k + "score", "0"},
                          {k + "R1", "0"},     {k + "R2", "#"}};
        ASSERT_EQ(server.post("/account", game).body, "ok");
    }
    const auto claim = [&](const QString& nick, const QString& place, const QString& amount,
                           const QString& password = "secret") {
        return server.post("/account", {{"nick", nick},
                                        {"labelqorsave", "0"},
                                        {"R04", amount},
                                        {"ownnick", nick},
                                        {"ownpw", password},
                                        {"gid", "343"},
                                        {"place", place}});
    };
    const auto submit = [&](const QString& nick, const QString& score) {
        const Fields row{{"gid", "343"},       {"nick", nick},   {"city", "Oslo"},
                         {"country", "1-035"}, {"score", score}, {"R7", "M"},
                         {"R8", "5.7f"},       {"R9", "#"},      {"R10", "#*"}};
        return server.post("/records", row).body;
    };
    EXPECT_EQ(claim(ann, "1", "25").body, "no") << "no row yet";
    // The highest score a row can hold: nothing stands above it, whatever ran before.
    EXPECT_EQ(submit(ann, "2147483647"), "$1");
    EXPECT_EQ(submit(bob, "2147483647"), "$1");
    EXPECT_EQ(submit(cy, "-2147483647").left(1), "$");

    struct Case
    {
        const char* name;
        QString nick, place, amount, password;
        int status;
    };
    const Case refused[] = {
        {"a wrong password", ann, "1", "25", "wrong", 403},
        {"the amount of another place", ann, "1", "10", "secret", 200},
        {"a place beyond the ten", ann, "11", "0", "secret", 200},
        {"a place the row does not hold", cy, "2", "10", "secret", 200},
        {"no completed cycle", bob, "1", "25", "secret", 200},
    };
    for (const Case& c : refused) {
        const auto r = claim(c.nick, c.place, c.amount, c.password);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.body, "no") << c.name;
    }
    EXPECT_EQ(balance(ann), "$100$");
    // A lower place than the row holds is paid at its own amount; the same row never twice.
    EXPECT_EQ(claim(ann, "2", "10").body, "ok");
    EXPECT_EQ(balance(ann), "$110$");
    EXPECT_EQ(claim(ann, "1", "25").body, "no");
    EXPECT_EQ(balance(ann), "$110$");
    EXPECT_EQ(balance(bob), "$100$");
    EXPECT_EQ(balance(cy), "$100$");
}
