// The lobby requests against the real bridge-server with a fresh database.
#include "online/lobbyclient.h"
#include "support/serverprocess.h"

#include <gtest/gtest.h>

using namespace online;
using servertest::uniqueNick;

namespace {

// The values follow the field order of TQorClient: nick, score 120, Kon 3, rating 7, country,
// city, sex. The seat test compares against these same numbers, so change both together.
TQorClient player(const QString& nick)
{
    return {nick, 120, 3, 7, QStringLiteral("1-001"), QStringLiteral("Riga"), QStringLiteral("W")};
}

class Lobby : public ::testing::Test
{
  protected:
    // A member of that nick takes the seat with his password.
    SeatResult take(const QString& nick, int seat, int table)
    {
        // The member has to exist before ClientOn, because the seat is granted against his
        // password. take() registers the nick on each call, so pass it a fresh one; a test that
        // seats an existing member calls ClientOn itself.
        EXPECT_EQ(servertest::createMember(server, nick), "ok");
        return ClientOn(client, address, gid, 4, SeatCan::Take, seat, player(nick), table,
                        servertest::MemberPassword);
    }

    // The players of these tests sit at one address.
    servertest::ServerProcess server{{}, {"--seats-per-address", "4"}};
    WebClient client;
    QString address = server.url("/lobby");
    // Requests name their lobby by gid, and a unique one keeps the tables and rankings of these
    // tests apart from others.
    int gid = servertest::uniqueGid();
};

TEST_F(Lobby, TablesNameTheirServerAndStartFree)
{
    const TablesResult r = ReadTables(client, address, gid);
    ASSERT_TRUE(r.ok);
    for (int n = 1; n <= LobbyTableCount; ++n) {
        // Tables are numbered from 1 but stored from 0. Table 1 is tables[0] and listens on
        // tableBase() + 1.
        const TQorTable_4& t = r.tables[std::size_t(n - 1)];
        EXPECT_EQ(t.IP, QString("127.0.0.1"));
        EXPECT_EQ(t.Port, server.tableBase() + n);
        for (const TQorClient& c : t.seats)
            EXPECT_TRUE(c.free());
    }
    const ServerInfoResult info = ReadServerInfo(client, address, gid);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.status, QLatin1Char('Y'));
    EXPECT_FALSE(info.welcome.isEmpty());
    EXPECT_FALSE(info.welcome.contains(u' '));
}

TEST_F(Lobby, TakesReadsRefusesAndGivesBackASeat)
{
    const QString nick = uniqueNick("lb");
    EXPECT_EQ(take(nick, 1, 3).reply, SeatReply::Done);

    // Requests count seats and tables from 1, the result from 0: seat 1 of table 3 is
    // tables[2].seats[0].
    const TQorClient seated = ReadTables(client, address, gid).tables[2].seats[0];
    EXPECT_EQ(seated.Nick, nick);
    EXPECT_EQ(seated.Score, 120);
    EXPECT_EQ(seated.Kon, 3);
    EXPECT_EQ(seated.Rating, 7);
    EXPECT_EQ(seated.City, QString("Riga"));
    EXPECT_EQ(seated.Sex, QString("W"));
    // The same seat is read through the request for a single seat, which must agree with the list
    // of all tables.
    const SeatClientResult read = ReadSeatClient(client, address, gid, 1, 3);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.client.Nick, nick);
    EXPECT_EQ(read.client.Country, QString("1-001"));

    // The second player is a registered member with the right password, so the reply can only be
    // due to the seat being occupied.
    const SeatResult again = take(uniqueNick("lb"), 1, 3);
    EXPECT_EQ(again.reply, SeatReply::Taken);
    EXPECT_TRUE(again.found);

    // Giving back names only the seat and the table, with no nick or password. Both ways of
    // reading must then show the seat free.
    EXPECT_EQ(LeaveOwnSeat(client, address, gid, 1, 3), SeatReply::Done);
    EXPECT_TRUE(ReadTables(client, address, gid).tables[2].seats[0].free());
    EXPECT_TRUE(ReadSeatClient(client, address, gid, 1, 3).client.free());
}

// Giving seat 1 back leaves the players of the seats after it where they are.
TEST_F(Lobby, GivingASeatBackLeavesTheOthersSeated)
{
    const QString first = uniqueNick("lb"), second = uniqueNick("lb");
    ASSERT_EQ(take(first, 1, 5).reply, SeatReply::Done);
    ASSERT_EQ(take(second, 2, 5).reply, SeatReply::Done);
    EXPECT_EQ(LeaveOwnSeat(client, address, gid, 1, 5), SeatReply::Done);
    const TQorTable_4 t = ReadTables(client, address, gid).tables[4];
    EXPECT_TRUE(t.seats[0].free());
    // The second player is still at index 1; he has not moved up into the freed seat.
    EXPECT_EQ(t.seats[1].Nick, second);
    EXPECT_EQ(LeaveOwnSeat(client, address, gid, 2, 5), SeatReply::Done);
}

// Without the member's own password no seat is taken: none, a wrong one, or the password of the
// account signed in on this machine for another nick.
TEST_F(Lobby, ASeatNeedsTheMembersOwnPassword)
{
    // "another" is a valid password, but of the other member. Its refusal shows that the password
    // is checked against the nick that asks for the seat.
    const QString nick = uniqueNick("lp"), other = uniqueNick("lq");
    ASSERT_EQ(servertest::createMember(server, nick), "ok");
    ASSERT_EQ(servertest::createMember(server, other, "another"), "ok");
    for (const QString& password : {QString(), QStringLiteral("wrong"), QStringLiteral("another")}) {
        const SeatResult r = ClientOn(client, address, gid, 4, SeatCan::Take, 1, player(nick), 6, password);
        EXPECT_EQ(r.reply, SeatReply::NoConfirmation) << password.toStdString();
        // Checked after each attempt, so a seat taken despite the refusal is noticed at once.
        EXPECT_TRUE(ReadSeatClient(client, address, gid, 1, 6).client.free());
    }
    // The same request with the right password succeeds, so the refusals above were due to the
    // password and nothing else.
    EXPECT_EQ(ClientOn(client, address, gid, 4, SeatCan::Take, 1, player(nick), 6, servertest::MemberPassword)
                  .reply,
              SeatReply::Done);
    EXPECT_EQ(LeaveOwnSeat(client, address, gid, 1, 6), SeatReply::Done);
}

TEST_F(Lobby, NewPlayerStandsAtZeroAndFirstPlace)
{
    // This nick was never registered, yet the request succeeds with zeros. A failed request gives
    // a score of -1 instead, as the offline test shows.
    const TourRatingResult rating = ReadTourRating(client, address, gid, uniqueNick("lb"));
    ASSERT_TRUE(rating.ok);
    EXPECT_EQ(rating.score, 0);
    EXPECT_EQ(rating.games, 0);
    EXPECT_EQ(rating.rating, 0);
    for (RankingKind kind : {RankingKind::Score, RankingKind::Rating, RankingKind::Games}) {
        const RecordsResult top = ReadTourTopTen(client, address, gid, kind);
        ASSERT_TRUE(top.ok);
        // Places without a player are filled with "#" rows that still carry the gid asked for.
        EXPECT_EQ(top.rows[0].Nick, QString("#"));
        EXPECT_EQ(top.rows[9].R10, QString("#*"));
        EXPECT_EQ(top.rows[0].GID, gid);
        // Nobody stands above a value of 5 in an empty ranking, so it takes place 1.
        const PlaceResult place = ReadPlace(client, address, gid, 5, kind);
        ASSERT_TRUE(place.ok);
        EXPECT_EQ(place.value, 1);
    }
}

// A server that does not answer leaves every result at its defaults.
TEST(LobbyOffline, AnswersDefaults)
{
    WebClient client;
    // Port 1 of the local machine, where no server is expected, so the requests fail without one
    // being started and stopped.
    const QString address = QStringLiteral("http://127.0.0.1:1/lobby");
    const TablesResult tables = ReadTables(client, address, 43);
    EXPECT_FALSE(tables.ok);
    EXPECT_EQ(tables.tables[0].IP, QString("0.0.0.0"));
    EXPECT_EQ(tables.tables[9].seats[3].Nick, QString("X"));
    // No answer and a refused password give the same reply, so the reply alone does not tell a
    // caller which it was.
    EXPECT_EQ(ClientOn(client, address, 43, 4, SeatCan::Take, 1, player("a"), 1).reply,
              SeatReply::NoConfirmation);
    EXPECT_FALSE(ReadSeatClient(client, address, 43, 1, 1).ok);
    EXPECT_EQ(ReadServerInfo(client, address, 43).status, QLatin1Char('X'));
    EXPECT_EQ(ReadTourRating(client, address, 43, "a").score, -1);
    const PlaceResult place = ReadPlace(client, address, 43, 5, RankingKind::Score);
    EXPECT_FALSE(place.ok);
    // -1 cannot be mistaken for a real place, as places count from 1.
    EXPECT_EQ(place.value, -1);
}

} // namespace
