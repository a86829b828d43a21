#include "members.h"
#include "support/serverprocess.h"
#include "tableclient.h"

#include <gtest/gtest.h>

using namespace servertest;

namespace {

using Fields = QList<QPair<QByteArray, QString>>;

Fields clientOn(int gid, int table, int seat, int can, const QString& nick,
                const QString& password = MemberPassword)
{
    const QByteArray s = QByteArray::number(seat);
    return {{"client4on" + s, "0"},
            {"gid", QString::number(gid)},
            {"num", QString::number(table)},
            {"can", QString::number(can)},
            {"nick" + s, nick},
            {"score" + s, "120"},
            {"kon" + s, "16"},
            {"rating" + s, "7"},
            {"country" + s, "1-016"},
            {"city" + s, "Bonn"},
            {"sex" + s, "W"},
            {"ip" + s, "10.9.9.9"},
            {"ownpw", password}};
}

TEST(LobbyService, SeatsAPlayerOnceAndGivesTheSeatBack)
{
    ServerProcess server;
    const int gid = uniqueGid();
    const QString g = QString::number(gid);
    const QString ann = uniqueNick("ann"), bob = uniqueNick("bob");
    ASSERT_EQ(createMember(server, ann), "ok");
    ASSERT_EQ(createMember(server, bob), "ok");
    EXPECT_EQ(server.post("/lobby", clientOn(gid, 3, 2, 1, ann)).body, "ok");
    EXPECT_EQ(postFrom(server, "127.0.0.2", "/lobby", clientOn(gid, 3, 2, 1, bob)),
              "is");                                                          // the seat is taken
    EXPECT_EQ(server.post("/lobby", clientOn(gid, 4, 1, 1, ann)).body, "is"); // she sits already

    // The seat shows no player's address, neither the claimed one nor the real one.
    const QByteArray seated = ann.toLatin1() + " 120 16 7 1-016 Bonn W X";
    EXPECT_EQ(server.post("/lobby", {{"readclient2", "0"}, {"gid", g}, {"num", "3"}}).body,
              "$" + seated + "$");
    EXPECT_EQ(server.post("/lobby", {{"readclient1", "0"}, {"gid", g}, {"num", "3"}}).body,
              "$X 0 0 0 X X M X$");

    const QString tables = QString::fromLatin1(server.post("/lobby", {{"readtable410", g}, {"gid", g}}).body);
    const QStringList rows = tables.split(u'*', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 10);
    const QString freeSeat = " X 0 0 0 X X M X";
    // Table n is at the table server's base port + n.
    const auto port = [&server](int n) { return QString::number(server.tableBase() + n); };
    EXPECT_EQ(rows[0], "$10 127.0.0.1 " + port(10) + " 4 0 X" + freeSeat + freeSeat + freeSeat + freeSeat);
    EXPECT_EQ(rows[7], "$3 127.0.0.1 " + port(3) + " 3 0 X" + freeSeat + " " + QString::fromLatin1(seated) +
                           freeSeat + freeSeat);
    EXPECT_TRUE(rows[9].startsWith("$1 127.0.0.1 " + port(1) + " 4 "));

    EXPECT_EQ(server.post("/lobby", clientOn(gid, 3, 2, 2, ann)).body, "ok");
    EXPECT_EQ(server.post("/lobby", {{"readclient2", "0"}, {"gid", g}, {"num", "3"}}).body,
              "$X 0 0 0 X X M X$");
    EXPECT_EQ(server.post("/lobby", clientOn(gid, 3, 2, 1, bob)).body, "ok");
}

// A seat is taken only by an account with its own password; no seat goes to a nick that is no
// account, nor to a stranger who knows another member's password.
TEST(LobbyService, TakingASeatNeedsTheMembersOwnPassword)
{
    ServerProcess server;
    const int gid = uniqueGid();
    const QString ann = uniqueNick("ann"), bob = uniqueNick("bob");
    ASSERT_EQ(createMember(server, ann), "ok");
    ASSERT_EQ(createMember(server, bob, "bobs"), "ok");
    struct Case
    {
        const char* name;
        QString nick, password;
    };
    const Case refused[] = {
        {"no password", ann, ""},
        {"a wrong password", ann, "wrong"},
        {"a stranger's password", ann, "bobs"},
        {"a nick that is no account", uniqueNick("gho"), MemberPassword},
    };
    for (const Case& c : refused) {
        const auto r = server.post("/lobby", clientOn(gid, 2, 1, 1, c.nick, c.password));
        EXPECT_EQ(r.status, 403) << c.name;
        EXPECT_EQ(r.body, "no") << c.name;
        EXPECT_EQ(
            server.post("/lobby", {{"readclient1", "0"}, {"gid", QString::number(gid)}, {"num", "2"}}).body,
            "$X 0 0 0 X X M X$")
            << c.name;
    }
    EXPECT_EQ(server.post("/lobby", clientOn(gid, 2, 1, 1, ann)).body, "ok");
    // The table servers find a seat by table, seat and address: none is left held for them.
    EXPECT_EQ(server.post("/lobby", clientOn(gid, 2, 1, 2, ann)).body, "ok");
}

// One address holds one seat of a table unless the server allows more; another table is free to
// it. Only the address that took a seat gives it back or clears it.
TEST(LobbyService, OneAddressHoldsItsSeatsAlone)
{
    struct Case
    {
        const char* name;
        QStringList arguments;
        int seatsFromOneAddress;
    };
    const Case cases[] = {{"by default", {}, 1},
                          {"a club behind one address", {"--seats-per-address", "3"}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerProcess server(std::nullopt, c.arguments);
        const int gid = uniqueGid();
        QStringList nicks;
        for (int i = 0; i < 5; ++i) {
            nicks.append(uniqueNick("adr"));
            ASSERT_EQ(createMember(server, nicks.last()), "ok");
        }
        for (int seat = 1; seat <= c.seatsFromOneAddress; ++seat)
            EXPECT_EQ(server.post("/lobby", clientOn(gid, 5, seat, 1, nicks[seat - 1])).body, "ok") << seat;
        const int next = c.seatsFromOneAddress + 1;
        EXPECT_EQ(server.post("/lobby", clientOn(gid, 5, next, 1, nicks[next - 1])).body, "no");
        EXPECT_EQ(postFrom(server, "127.0.0.3", "/lobby", clientOn(gid, 5, next, 1, nicks[next - 1])), "ok");
        EXPECT_EQ(server.post("/lobby", clientOn(gid, 6, 1, 1, nicks[4])).body, "ok");

        // The seat taken from 127.0.0.3: neither given back nor cleared from here.
        const QString g = QString::number(gid), s = QString::number(next);
        const Fields seatRead{{"readclient" + s.toLatin1(), "0"}, {"gid", g}, {"num", "5"}};
        for (int can : {2, 0})
            EXPECT_EQ(server.post("/lobby", clientOn(gid, 5, next, can, nicks[next - 1])).body, "no") << can;
        EXPECT_TRUE(server.post("/lobby", seatRead).body.startsWith("$" + nicks[next - 1].toLatin1()));
        EXPECT_EQ(postFrom(server, "127.0.0.3", "/lobby", clientOn(gid, 5, next, 2, nicks[next - 1])), "ok");
        EXPECT_EQ(server.post("/lobby", seatRead).body, "$X 0 0 0 X X M X$");
        // The table servers find a seat by table, seat and address: none is left held for them.
        for (int seat = 1; seat <= c.seatsFromOneAddress; ++seat)
            EXPECT_EQ(server.post("/lobby", clientOn(gid, 5, seat, 2, nicks[seat - 1])).body, "ok") << seat;
        EXPECT_EQ(server.post("/lobby", clientOn(gid, 6, 1, 2, nicks[4])).body, "ok");
    }
}

TEST(LobbyService, AnswersTheRankingsOfANewTournament)
{
    ServerProcess server;
    const QString g = QString::number(uniqueGid());
    struct Case
    {
        const char* name;
        Fields form;
        QByteArray body;
    };
    const Case cases[] = {
        {"server info", {{"serverinforead", "0"}, {"gid", g}}, "$Y Welcome_to_the_club_tournament!$"},
        {"rating of a new player", {{"readrating" + g.toLatin1(), "0"}, {"nick", "ann"}}, "$0 0 0$"},
        {"top ten by score", {{"top10s" + g.toLatin1(), "0"}, {"nick", "z"}}, ""},
        {"place of a score", {{"places" + g.toLatin1(), "0"}, {"score1", "50"}}, "$1"},
        {"place of a rating", {{"placer" + g.toLatin1(), "0"}, {"rating1", "5"}}, "$1"},
        {"unknown form", {{"tables", "all"}}, "no: this service knows no such request"},
        {"table beyond ten", clientOn(43, 11, 1, 1, "ann"), "no: gid, num or can out of range"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(server.post("/lobby", c.form).body, c.body) << c.name;
}

} // namespace
