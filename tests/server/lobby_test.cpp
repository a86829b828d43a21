#include "support/serverprocess.h"

#include <gtest/gtest.h>

using namespace servertest;

namespace {

using Fields = QList<QPair<QByteArray, QString>>;

Fields clientOn(int gid, int table, int seat, int can, const QString& nick)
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
            {"ip" + s, "10.9.9.9"}};
}

TEST(LobbyService, SeatsAPlayerOnceAndGivesTheSeatBack)
{
    ServerProcess server;
    const int gid = uniqueGid();
    const QString g = QString::number(gid);
    const QString ann = uniqueNick("ann"), bob = uniqueNick("bob");
    EXPECT_EQ(server.post("/lobby", clientOn(gid, 3, 2, 1, ann)).body, "ok");
    EXPECT_EQ(server.post("/lobby", clientOn(gid, 3, 2, 1, bob)).body, "is"); // the seat is taken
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
