// The account client against the real bridge-server with a fresh database.
#include "online/accountclient.h"
#include "online/onlinesettings.h"
#include "online/startuplogin.h"
#include "online/userfile.h"
#include "platform/scrambler.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/envguard.h"
#include "support/ratedonserver.h"
#include "support/serverprocess.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace online;
using servertest::uniqueNick;

namespace {

// googletest builds this fixture anew for each test, so no member or balance is handed from one
// test to the next through its fields. The tests create their accounts with created() and sign in
// with the password given there, "secret1" unless a test passes another.
class ClubAccount : public ::testing::Test
{
  protected:
    // Builds the registration record without sending it. City is Cyrillic on purpose, so the tests
    // that read it back also check that text outside Latin survives the trip.
    TQorUser member(const QString& nick, const QString& password)
    {
        TQorUser u;
        u.Nick = nick;
        u.Pw = password;
        u.City = QString::fromUtf8("Москва");
        u.Country1 = "Russia";
        u.Country2 = "1-001";
        u.Sex = QLatin1Char('W');
        u.EMail = "a@b.c";
        u.R01 = u.R02 = u.R03 = "xxx";
        return u;
    }
    // Registers a member and hands back the nick. The check is an EXPECT, so a refused
    // registration is reported but the test runs on, and the later steps for that nick may then
    // fail as well.
    QString created(const char* stem, const QString& password = "secret1")
    {
        const QString nick = uniqueNick(stem);
        EXPECT_EQ(UserCreate(client, address, member(nick, password)), CreateResult::Created);
        return nick;
    }

    // Fields are initialised in the order of their declaration, and address asks server for its
    // URL, so server must stay above address.
    servertest::ServerProcess server;
    WebClient client;
    QString address = server.url("/account");
};

TEST_F(ClubAccount, CreatesAndSignsIn)
{
    // The member count is compared as a difference, read before and after, so the test does not
    // depend on how many members there are at the start. The refused second registration must not
    // add to it.
    const int members = ReadMemberCount(client, address).value;
    const QString nick = created("cr");
    EXPECT_EQ(UserCreate(client, address, member(nick, "other12")), CreateResult::NickTaken);
    const NumberResult count = ReadMemberCount(client, address);
    ASSERT_TRUE(count.ok);
    EXPECT_EQ(count.value, members + 1);

    // The nick was also offered with "other12" in the refused registration. Signing in with
    // "secret1" shows that the refusal left the first password in force.
    const LoginResult login = UserLogin(client, address, nick, "secret1");
    ASSERT_TRUE(login.ok);
    EXPECT_EQ(login.user.City, QString::fromUtf8("Москва"));
    EXPECT_EQ(login.user.Country1, QString("Russia"));
    EXPECT_EQ(login.user.Country2, QString("1-001"));
    EXPECT_EQ(login.user.Sex, QLatin1Char('W'));
    EXPECT_EQ(login.user.DateR, QDate::currentDate().toString("dd.MM.yyyy"));
    // R04 of a new account is 100, the figure ReadBalance gives for a new member in the transfer
    // test.
    EXPECT_EQ(login.user.R04, 100);

    EXPECT_FALSE(UserLogin(client, address, nick, "wrong12").ok);
    EXPECT_FALSE(UserLogin(client, address, uniqueNick("un"), "secret1").ok);
}

TEST_F(ClubAccount, ProfileRoundTripsCyrillicText)
{
    const QString nick = created("pr");
    TInfo14 info;
    // Pointers to members let one loop give each field its own text, so two fields swapped on the
    // way would break the comparison. Field 2, About, gets "Поле 2 & ё=14"; the '&' and '=' would
    // split a form field that was sent unencoded.
    QString TInfo14::*fields[] = {
        &TInfo14::Name1,    &TInfo14::Name2,   &TInfo14::About,      &TInfo14::Telephone, &TInfo14::EMailO,
        &TInfo14::Skype,    &TInfo14::WebSite, &TInfo14::OK,         &TInfo14::VK,        &TInfo14::Telegram,
        &TInfo14::FaceBook, &TInfo14::Twitter, &TInfo14::Instagramm, &TInfo14::YouTube};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        info.*fields[i] = QString::fromUtf8("Поле %1 & ё=%2").arg(i).arg(i * 7);
    EXPECT_TRUE(SaveProfile(client, address, nick, "secret1", info));
    EXPECT_EQ(ReadProfile(client, address, nick, TInfo14{}), info);
    // The refused save carries a default profile, so if it went through, the next read would no
    // longer equal info.
    EXPECT_FALSE(SaveProfile(client, address, nick, "wrong12", TInfo14{}));
    EXPECT_EQ(ReadProfile(client, address, nick, TInfo14{}), info);
    // An unknown nick yields nullopt, even though a filled profile is passed in.
    EXPECT_EQ(ReadProfile(client, address, uniqueNick("un"), info), std::nullopt);
}

TEST_F(ClubAccount, TransfersWithinTheBalance)
{
    const QString from = created("tf"), to = created("tt");
    EXPECT_EQ(ReadBalance(client, address, from).value, 100);
    // Both accounts start at 100: the sender drops to 100 - 30 = 70 and the receiver rises to 130.
    EXPECT_TRUE(ChangeBalance(client, address, to, 30, from, "secret1"));
    EXPECT_EQ(ReadBalance(client, address, from).value, 70);
    EXPECT_EQ(ReadBalance(client, address, to).value, 130);

    // 71 is one more than the 70 left, so this is refused for the balance. The next two ask for
    // 10, which the sender has, so they fail for the password and the unknown receiver alone.
    EXPECT_FALSE(ChangeBalance(client, address, to, 71, from, "secret1"));
    EXPECT_FALSE(ChangeBalance(client, address, to, 10, from, "wrong12"));
    EXPECT_FALSE(ChangeBalance(client, address, uniqueNick("un"), 10, from, "secret1"));
    EXPECT_EQ(ReadBalance(client, address, from).value, 70);
    EXPECT_EQ(ReadBalance(client, address, to).value, 130);
    EXPECT_FALSE(ReadBalance(client, address, uniqueNick("un")).ok);
}

TEST_F(ClubAccount, GameRecordsMakeTheTopTen)
{
    // A key of its own keeps other tests' records out of this ranking, which is why row 2 can be
    // expected empty.
    const QString key = servertest::uniqueKey();
    const QString low = created("gl"), high = created("gh");
    // One rated match each: 16 deals, a rating of 0.2 + score / 16.
    ASSERT_TRUE(servertest::playRatedOnServer(client, address, low, "secret1", key, 1, 24000));
    // 27200 / 16 + 0.2 = 1700.2 for high, and 24000 / 16 + 0.2 = 1500.2 for low.
    ASSERT_TRUE(servertest::playRatedOnServer(client, address, high, "secret1", key, 1, 27200));
    GameResult read = ReadGame(client, address, high, "secret1", key);
    // The record goes back just as it was read, so the wrong password is the only reason for a
    // refusal.
    EXPECT_FALSE(SaveGame(client, address, high, "wrong12", key, read.game));
    // The reserved fields go with a record that repeats the stored one.
    read = ReadGame(client, address, low, "secret1", key);
    read.game.R1 = 4;
    read.game.R2 = "mark";
    ASSERT_TRUE(SaveGame(client, address, low, "secret1", key, read.game));

    // Read afresh, so the checks see what the service stored and not the copy changed above.
    read = ReadGame(client, address, low, "secret1", key);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.game.Kon, 16);
    EXPECT_EQ(read.game.Best, 0);
    EXPECT_DOUBLE_EQ(read.game.Rating, 1500.2);
    EXPECT_EQ(read.game.Score, 24000);
    EXPECT_EQ(read.game.R1, 4);
    EXPECT_EQ(read.game.R2, QString("mark"));

    const Top10Result top = ReadRatingTop10(client, address, key);
    ASSERT_TRUE(top.ok);
    EXPECT_EQ(top.rows[0].Nick, high);
    EXPECT_EQ(top.rows[0].City, QString::fromUtf8("Москва"));
    EXPECT_EQ(top.rows[0].Country, QString("1-001"));
    EXPECT_EQ(top.rows[0].Sex, QLatin1Char('W'));
    EXPECT_DOUBLE_EQ(top.rows[0].Rating, 1700.2);
    EXPECT_EQ(top.rows[1].Nick, low);
    EXPECT_EQ(top.rows[2].Nick, QString());
    // 1600 lies between 1700.2 and 1500.2, so one player stands above it and the place is 2.
    EXPECT_EQ(ReadRatingPlace(client, address, key, 1600.0).value, 2);
}

// The account file written by Save signs the program in at its next start by itself.
TEST_F(ClubAccount, TheNextStartSignsInFromTheAccountFile)
{
    EnvGuard noBus("DBUS_SESSION_BUS_ADDRESS", QByteArray());
    QTemporaryDir home;
    // Locals are destroyed in reverse order, so this guard ends before the temporary directory its
    // value names is removed.
    EnvGuard programDir("BRIDGE_HOME", (home.path() + QStringLiteral("/bridge")).toUtf8());
    SharedState state;
    // The state holds the address encoded. It has to be encoded with ServiceAddressKey for
    // accountAddress() to give back the server's URL below.
    state.AccountAddress =
        QString::fromLatin1(EncodeText(address.toLatin1(), ServiceSettings::ServiceAddressKey));
    const OnlineSettings settings;
    AccountData account;

    // Blanks, '#' and '$' of a stored password travel as '-'.
    const QString nick = created("af", "a-b-c-d");
    ASSERT_TRUE(WriteUserFile(userFilePath(), nick, "a b#c$d"));
    EXPECT_TRUE(LoginFromUserFile(sharedWebClient(), settings, accountAddress(state.AccountAddress),
                                  userFilePath(), account));
    EXPECT_TRUE(account.AccountFileSaved);
    EXPECT_EQ(account.User.Nick, nick);
    EXPECT_EQ(account.User.City, QString::fromUtf8("Москва"));
    EXPECT_EQ(account.User.Pw, QString("a-b-c-d"));

    // A login that fails keeps the nick; the file stays for the next start.
    ASSERT_TRUE(WriteUserFile(userFilePath(), nick, "not-it"));
    // Starting from an empty account proves that the nick checked below comes from the file and
    // not from the login that succeeded before.
    account = AccountData{};
    EXPECT_FALSE(LoginFromUserFile(sharedWebClient(), settings, accountAddress(state.AccountAddress),
                                   userFilePath(), account));
    // The flag tells that an account file is there, not that the login worked: it is true here
    // after a failed login.
    EXPECT_TRUE(account.AccountFileSaved);
    EXPECT_EQ(account.User.Nick, nick);
    EXPECT_EQ(account.User.City, QString("#"));
    EXPECT_TRUE(ReadUserFile(userFilePath()).has_value());

    // The account is not reset this time. AccountFileSaved is still true from the call before, so
    // LoginFromUserFile itself has to clear it when it finds no file.
    ASSERT_TRUE(DeleteUserFile(userFilePath()));
    EXPECT_FALSE(LoginFromUserFile(sharedWebClient(), settings, accountAddress(state.AccountAddress),
                                   userFilePath(), account));
    EXPECT_FALSE(account.AccountFileSaved);
}

} // namespace
