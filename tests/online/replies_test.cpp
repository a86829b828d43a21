// The account and records operations over canned replies: what each reads from a reply and
// what it sends.
#include "online/accountclient.h"
#include "online/lobbyclient.h"
#include "online/recordsclient.h"
#include "platform/cp1251.h"
#include "standins/http_standin.h"

#include <gtest/gtest.h>
#include <mutex>

using namespace online;

namespace {

// Each test sets one canned reply, calls an operation and then checks both the parsed result and
// the body that was sent. The reply stays in force for later requests until the next call of
// reply().
class CannedReplies : public ::testing::Test
{
  protected:
    // Replies travel as CP1251 bytes, so Cyrillic text is converted here and must come back intact
    // through the client's decoding.
    void reply(const QString& text)
    {
        std::lock_guard lock(mutex);
        body = platform::toCp1251(text);
    }
    // Needs at least one earlier request, since back() on an empty list is undefined.
    QByteArray lastBody() const { return server.requests().back().body; }

    // Order matters: the handler uses mutex and body, so they must outlive the server, and address
    // is built from the server's url.
    std::mutex mutex;
    QByteArray body;
    standins::HttpStandIn server{[this](const standins::HttpRequest&) {
        std::lock_guard lock(mutex);
        return standins::HttpReply::text(200, body);
    }};
    WebClient client;
    QString address = server.url("/account");
};

// The payload between the '$' marks is split at blanks, which is why a city of two words arrives
// joined by an underscore; the client keeps the underscore as it is.
TEST_F(CannedReplies, LoginReadsTheTwelveFields)
{
    reply(QString::fromUtf8("$Нижний_Новгород Russia 1-001 W a@b.c 01.02.2020 x y z 150 5 6$"));
    const LoginResult login = UserLogin(client, address, "Alex", "pw");
    ASSERT_TRUE(login.ok);
    EXPECT_EQ(login.user.City, QString::fromUtf8("Нижний_Новгород"));
    EXPECT_EQ(login.user.Sex, QLatin1Char('W'));
    EXPECT_EQ(login.user.DateR, QString("01.02.2020"));
    EXPECT_EQ(login.user.R03, QString("z"));
    EXPECT_EQ(login.user.R04, 150);
    EXPECT_EQ(login.user.R06, 6);
    EXPECT_EQ(lastBody(), QByteArray("nick=Alex&pw=pw&label0=0"));
}

TEST_F(CannedReplies, LoginEdgeCases)
{
    // Letters of the refusal inside the payload sign in.
    reply("$Snow_no  1-001 M e d a b c 1 2 3$");
    LoginResult login = UserLogin(client, address, "Alex", "pw");
    EXPECT_TRUE(login.ok);
    EXPECT_EQ(login.user.City, QString("Snow_no"));
    // An empty country token keeps its number.
    EXPECT_EQ(login.user.Country1, QString());
    EXPECT_EQ(login.user.Country2, QString("1-001"));
    EXPECT_EQ(login.user.R06, 3);

    reply("no");
    EXPECT_FALSE(UserLogin(client, address, "Alex", "pw").ok);

    // A token that is no number fails the login with the fields before it filled.
    reply("$Paris France 1-015 M e d a b c lots 2 3$");
    login = UserLogin(client, address, "Alex", "pw");
    EXPECT_FALSE(login.ok);
    // "lots" is the tenth token, the one for R04: the city before it is already stored, while R04
    // stays at 0. Callers must look at ok and not at whether fields are filled.
    EXPECT_EQ(login.user.City, QString("Paris"));
    EXPECT_EQ(login.user.R04, 0);

    // Neither refusal nor payload: signed in with the placeholders.
    reply("");
    login = UserLogin(client, address, "Alex", "pw");
    // ok alone does not prove that a profile arrived; here it only means that nothing refused the
    // login.
    EXPECT_TRUE(login.ok);
    EXPECT_EQ(login.user.City, QString("#"));
    EXPECT_EQ(login.user.Sex, QLatin1Char('#'));
    EXPECT_EQ(login.user.DateR, QString("00.00.0000"));
}

// The taken nick wins when both words appear, and the "is" inside "this" does not count. Whatever
// is neither word is a failure.
TEST_F(CannedReplies, CreateReadsTheStatusWord)
{
    const std::pair<const char*, CreateResult> cases[] = {{"ok", CreateResult::Created},
                                                          {"is", CreateResult::NickTaken},
                                                          {"is ok", CreateResult::NickTaken},
                                                          {"this", CreateResult::Failed},
                                                          {"no", CreateResult::Failed}};
    for (const auto& [text, expected] : cases) {
        reply(text);
        EXPECT_EQ(UserCreate(client, address, TQorUser{}), expected) << text;
    }
}

TEST_F(CannedReplies, TopTenFillsUpToTenRows)
{
    QString twelve;
    // Twelve rows, two more than are kept. The remainder i % 10 keeps the country number at three
    // digits, and the rating uses a decimal comma, so row 2 reads "2,5" and must give 2.5.
    for (int i = 1; i <= 12; ++i)
        twelve += QStringLiteral("$%1 N%1 City 1-001 1-00%2 W %1,5*").arg(i).arg(i % 10);
    reply(twelve);
    Top10Result top = ReadRatingTop10(client, address, "crdbr4");
    ASSERT_TRUE(top.ok);
    EXPECT_EQ(top.rows[9].Nick, QString("N10"));
    EXPECT_EQ(top.rows[0].Country, QString("1-001"));
    EXPECT_EQ(top.rows[0].Sex, QLatin1Char('W'));
    EXPECT_DOUBLE_EQ(top.rows[1].Rating, 2.5);
    EXPECT_EQ(lastBody(), QByteArray("crdbr4kon=0"));

    // Without token 5 the country is token 4; rows not sent stay cleared.
    reply("$1 Ann Rome Italy*$2 Bob Oslo Norway 5-002 M 3*");
    top = ReadRatingTop10(client, address, "crdbr4");
    EXPECT_EQ(top.rows[0].Country, QString("Italy"));
    EXPECT_EQ(top.rows[0].Sex, QLatin1Char('M'));
    EXPECT_EQ(top.rows[1].Country, QString("5-002"));
    EXPECT_EQ(top.rows[2].Nick, QString());
    EXPECT_DOUBLE_EQ(top.rows[2].Rating, 0.0);
}

TEST_F(CannedReplies, NumbersAndBalance)
{
    reply("$42");
    EXPECT_EQ(ReadMemberCount(client, address).value, 42);
    EXPECT_EQ(lastBody(), QByteArray("label1=0"));
    // A rating this close to zero is sent as plain "0", never in exponent form.
    EXPECT_EQ(ReadRatingPlace(client, address, "crdbr4", 0.000001).value, 42);
    EXPECT_EQ(lastBody(), QByteArray("crdbr4rating=0"));
    reply("$");
    EXPECT_FALSE(ReadMemberCount(client, address).ok);

    reply("$250$");
    EXPECT_EQ(ReadBalance(client, address, "Ann").value, 250);
    // The balance is stricter than the counts above: the whole payload must be an integer, so
    // "$25x$" is refused instead of being read as 25, and an empty payload is no zero balance.
    for (const char* refused : {"no", "$25x$", "$$"}) {
        reply(refused);
        EXPECT_FALSE(ReadBalance(client, address, "Ann").ok) << refused;
    }
}

// Fields are separated by '~', so blanks may stand inside them. An empty field overwrites the
// previous value, as with Telephone, whereas YouTube is not among the fields of the reply and is
// carried over from previous.
TEST_F(CannedReplies, ProfileTravelsInWireOrder)
{
    TInfo14 previous;
    previous.Telephone = "keep";
    previous.YouTube = "keep too";
    reply("$Ann~Lee~About me~~mail@x~site~");
    const auto info = ReadProfile(client, address, "Ann", previous);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Name1, QString("Ann"));
    EXPECT_EQ(info->Telephone, QString());
    EXPECT_EQ(info->WebSite, QString("site"));
    EXPECT_EQ(info->Skype, QString());
    EXPECT_EQ(info->YouTube, QString("keep too"));
    reply("no");
    EXPECT_EQ(ReadProfile(client, address, "Ann", previous), std::nullopt);

    reply("ok");
    TInfo14 saved;
    // The '&' has to be escaped as %26, or it would end the name1 field early. The letters are
    // escaped as CP1251 bytes, one per letter: %C0 is the first one.
    saved.Name1 = QString::fromUtf8("Анна & Ко");
    saved.WebSite = "w";
    saved.Skype = "s";
    EXPECT_TRUE(SaveProfile(client, address, "Ann", "pw", saved));
    EXPECT_TRUE(
        lastBody().startsWith("nick=Ann&pw=pw&labelinfosave=0&name1=%C0%ED%ED%E0%20%26%20%CA%EE&name2=&"
                              "about=&telephone=&emailo=&website=w&skype=s&ok="));
}

// The eight tokens come in the order in which SaveGame sends them: kon, best, rating, ses, konl,
// score, R1, R2. Place is not among them, so it keeps the 9 of the previous record.
TEST_F(CannedReplies, GameRecord)
{
    reply("$12 300 1234,5 2 4 -7 1 tag$");
    TQorGame previous;
    previous.Place = 9;
    GameResult read = ReadGame(client, address, "Ann", "pw", "crdbr4", previous);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.game.Kon, 12);
    EXPECT_EQ(read.game.Best, 300);
    EXPECT_DOUBLE_EQ(read.game.Rating, 1234.5);
    EXPECT_EQ(read.game.Score, -7);
    EXPECT_EQ(read.game.R2, QString("tag"));
    EXPECT_EQ(read.game.Place, 9);
    EXPECT_EQ(lastBody(), QByteArray("nick=Ann&pw=pw&crdbr4best=0"));

    // A reply without the record fails, with the reset values that must not be used.
    reply("nothing here");
    // The 5 shows that a failed read does not hand back the previous record: Kon comes out as 0. A
    // caller that ignored ok and saved this would wipe the member's results.
    previous.Kon = 5;
    read = ReadGame(client, address, "Ann", "pw", "crdbr4", previous);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.game.Kon, 0);
    EXPECT_EQ(read.game.R2, QString("#"));
    EXPECT_EQ(read.game.PlayNow, QLatin1Char('N'));

    reply("ok");
    // The reset record serves here only to check the field order and the escaping of '#' as %23.
    EXPECT_TRUE(SaveGame(client, address, "Ann", "pw", "crdbr4", read.game));
    EXPECT_EQ(lastBody(), QByteArray("nick=Ann&pw=pw&crdbr4kon=0&crdbr4best=0&crdbr4rating=0&crdbr4ses=0&"
                                     "crdbr4konl=0&crdbr4score=0&crdbr4R1=0&crdbr4R2=%23"));
}

// A write is done only when the service says "ok": a reply that says neither "ok" nor "no" (or
// says it in other letters) is read as a failure by every write in a member's name.
TEST_F(CannedReplies, AReplyThatIsNeitherOkNorNoIsAFailure)
{
    const TInfo14 profile;
    const TQorGame game;
    const TQorClient seat{QStringLiteral("Ann"), 0, 0, 0, QStringLiteral("1-001"), QStringLiteral("Rome"),
                          QStringLiteral("W")};
    // The comparison is exact and respects case, so "OK" and "Ok" fail like an empty reply.
    // ClientOn returns a reply code instead of a bool, hence the check that it is anything but
    // Done.
    for (const char* text : {"", "maybe", "OK", "Ok", "$1$", "o k", "done"}) {
        reply(QString::fromLatin1(text));
        EXPECT_FALSE(ChangeBalance(client, address, "Bob", 5, "Ann", "pw")) << text;
        EXPECT_FALSE(SaveProfile(client, address, "Ann", "pw", profile)) << text;
        EXPECT_FALSE(SaveGame(client, address, "Ann", "pw", "crdbr4", game)) << text;
        EXPECT_NE(ClientOn(client, address, 43, 4, SeatCan::Take, 1, seat, 1, "pw").reply, SeatReply::Done)
            << text;
    }
    reply("ok");
    // The same arguments succeed once the reply is "ok", so the failures above come from the reply
    // text alone.
    EXPECT_TRUE(ChangeBalance(client, address, "Bob", 5, "Ann", "pw"));
}

TEST_F(CannedReplies, RecordsClient)
{
    // The tokens after the sex fill R08, R09 and R10, so the last row's "a b c" puts "b" in R09.
    reply("$1 x 500 Ann 1-001 Rome M 5.7f # #*$2 x 400 Bob 2-010 Pekin W 5.7f # #*$3 x 300 Cy 1-002 Oslo M a "
          "b c*");
    const RecordsResult read = ReadRecords(client, address, ScoreTable);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.rows[1].Score, 400);
    EXPECT_EQ(read.rows[1].Nick, QString("Bob"));
    EXPECT_EQ(read.rows[2].Place, 3);
    EXPECT_EQ(read.rows[2].R09, QString("b"));
    // Rows the reply did not send hold placeholders, not empty texts.
    for (std::size_t i = 3; i < read.rows.size(); ++i) {
        EXPECT_EQ(read.rows[i].R10, QString("#*"));
        EXPECT_EQ(read.rows[i].Nick, QString("#"));
    }

    reply("$7");
    const PlaceResult place = SubmitRecord(client, address, "Ann", QString::fromUtf8("Рим"), "1-024", "W",
                                           900, RatedTable, "#", "abc");
    EXPECT_EQ(place.value, 7);
    // The sex travels as R7, and R10 gets a '*' appended, sent as %2A; the same mark closes a row
    // when records are read.
    EXPECT_EQ(lastBody(),
              QByteArray("gid=343&nick=Ann&city=%D0%E8%EC&country=1-024&score=900&R7=W&R8=5.7f&R9=%23&"
                         "R10=abc%2A"));
    EXPECT_EQ(ReadGameCount(client, address, ChatTable).value, 7);
    EXPECT_EQ(lastBody(), QByteArray("rgid=100"));
}

} // namespace
