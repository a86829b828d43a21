// Several bridge-server processes on one database with one table server, as a club behind a
// balancer runs them: seats taken through either process meet at the one table server, a lobby
// table is played in one table process only, and the seats of a table process that died are free
// again once its lease runs out. On one SQLite file, or on $BRIDGE_TEST_DATABASE_URL when set.
#include "fourseats.h"
#include "support/serverprocess.h"
#include "support/wire_print.h"
#include "tableclient.h"

#include "engine/scoring.h"
#include "tableplay/tourmirror.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace servertest;
using netplay::TourFrame;

namespace {

const QByteArray FreeSeat = "$X 0 0 0 X X M X$";
constexpr int Seats = FourSeats::Seats;
constexpr int LeaseSeconds = 3;
// The lease and a generous margin for a loaded machine: the seats must be free well within it.
constexpr int FreedWithinMs = 60000;

// The options of every process of the club: one data folder (the SQLite file; PostgreSQL comes
// from the environment), four seats of a table from one loopback address, a short lease.
QStringList clubOptions(const QTemporaryDir& shared, QStringList more = {})
{
    return QStringList{"--data",       shared.path(), "--seats-per-address",  "4",
                       "--table-seed", "7",           "--seat-lease-seconds", QString::number(LeaseSeconds)} +
           more;
}

// "HOST PORT" of table num as the lobby's table list through this process names it.
QString namedTableServer(ServerProcess& server, int gid, int num)
{
    const QString g = QString::number(gid);
    const QStringList rows =
        QString::fromLatin1(server.post("/lobby", {{"readtable410", g}, {"gid", g}}).body).split(u'*');
    if (rows.size() < 10) return QStringLiteral("no table list");
    return rows[10 - num].section(u' ', 1, 2);
}

// Gives back a seat taken from this address; the lobby's answer ("ok" once it is free).
QByteArray giveBackLobbySeat(ServerProcess& server, int gid, int num, int seat)
{
    return server
        .post("/lobby", {{"client4on" + QByteArray::number(seat), "0"},
                         {"gid", QString::number(gid)},
                         {"num", QString::number(num)},
                         {"can", "2"}})
        .body;
}

class TableProcessesTest : public FourSeats
{
  protected:
    TableProcessesTest()
        : tables(std::nullopt, clubOptions(m_shared)),
          web(std::nullopt, clubOptions(m_shared, {"--tables", "off", "--tables-at",
                                                   QStringLiteral("127.0.0.1:%1").arg(tables.tableBase())}))
    {
    }

    // The process that seat s's requests go to: the two in turn, as an alternating balancer.
    ServerProcess& via(int s) override { return s % 2 ? web : tables; }
    // Four new members take the seats of the table, each through its own turn's process.
    void takeSeats(int num) { FourSeats::takeSeats(num, "tpr"); }
    void connectAll(int port)
    {
        for (int s = 1; s <= Seats; ++s)
            connectSeat(port, s);
    }
    // True once the seat reads free through the process, polled until the deadline.
    bool becomesFree(ServerProcess& server, int num, int s, const QDeadlineTimer& deadline)
    {
        while (lobbySeat(server, gid, num, s) != FreeSeat) {
            if (deadline.hasExpired()) return false;
            QThread::msleep(100);
        }
        return true;
    }

    QTemporaryDir m_shared;
    ServerProcess tables; // the club's one table server, web services too
    ServerProcess web;    // web services only, naming the table server
};

// Both lobbies name the one table server; a seat taken through one process is seen through the
// other; the sixteen deals (passed out) are played there and the match is recorded once.
TEST_F(TableProcessesTest, SeatsTakenThroughEitherProcessPlayAWholeMatchAtTheOneTableServer)
{
    constexpr int Table = 4;
    takeSeats(Table);
    const QString named = QStringLiteral("127.0.0.1 %1").arg(tables.tableBase() + Table);
    EXPECT_EQ(namedTableServer(web, gid, Table), named);
    EXPECT_EQ(namedTableServer(tables, gid, Table), named);
    for (int s = 1; s <= Seats; ++s) {
        const QByteArray seen = lobbySeat(via(s + 1), gid, Table, s);
        EXPECT_TRUE(seen.startsWith("$" + nicks[std::size_t(s - 1)].toLatin1() + " ")) << seen.constData();
    }
    // A nick seated through one process takes no second seat through the other.
    EXPECT_EQ(takeLobbySeat(via(2), gid, Table + 1, 1, nicks[0]), "is");

    connectAll(tables.tableBase() + Table);
    tableplay::TourMirror mirror;
    for (int number = 1; number <= engine::DealsPerMatch; ++number) {
        SCOPED_TRACE(number);
        mirror.deal(*nextDeal(), number);
        passOut(mirror);
        if (number < engine::DealsPerMatch) at(1).send(netplay::TourNextDeal{}, 1);
    }
    for (int s = 1; s <= Seats; ++s)
        at(s).expectNext({netplay::TourMatchOver{}, s});

    // Free through both, and one game of a drawn match in each standing, read through either.
    for (int s = 1; s <= Seats; ++s) {
        EXPECT_EQ(lobbySeat(web, gid, Table, s), FreeSeat) << "seat " << s;
        EXPECT_EQ(lobbySeat(tables, gid, Table, s), FreeSeat) << "seat " << s;
        EXPECT_EQ(via(s + 1)
                      .post("/lobby", {{"readrating" + QByteArray::number(gid), "0"},
                                       {"nick", nicks[std::size_t(s - 1)]}})
                      .body,
                  "$0 1 0$")
            << "seat " << s;
    }
}

// The table process ends mid-match: killed (SIGKILL), its seats read free through the other
// process once the lease runs out; stopped (SIGTERM), at once. Either way its players may sit
// again, at that table or another.
TEST_F(TableProcessesTest, AnEndedTableProcessLeavesItsSeatsFree)
{
    struct Case
    {
        const char* name;
        int table;
        bool killed;
    };
    for (const Case& c : {Case{"killed", 6, true}, Case{"stopped", 9, false}}) {
        SCOPED_TRACE(c.name);
        if (!c.killed) tables.restart();
        takeSeats(c.table);
        connectAll(tables.tableBase() + c.table);
        nextDeal();
        forwarded(1, netplay::Move{netplay::OpenAuction{1}});
        if (c.killed) {
            // Renewed while the process lives: held past its lease.
            QThread::msleep(2 * LeaseSeconds * 1000);
            for (int s = 1; s <= Seats; ++s)
                EXPECT_NE(lobbySeat(web, gid, c.table, s), FreeSeat) << "seat " << s;
            tables.kill();
            const QDeadlineTimer deadline(FreedWithinMs);
            for (int s = 1; s <= Seats; ++s)
                EXPECT_TRUE(becomesFree(web, c.table, s, deadline)) << "seat " << s;
        } else {
            tables.stop();
            for (int s = 1; s <= Seats; ++s)
                EXPECT_EQ(lobbySeat(web, gid, c.table, s), FreeSeat) << "seat " << s;
        }
        EXPECT_EQ(takeLobbySeat(web, gid, c.table - 1, 1, nicks[0]), "ok");
        EXPECT_EQ(takeLobbySeat(web, gid, c.table, 2, nicks[1]), "ok");
        EXPECT_EQ(lobbySeat(web, gid, c.table, 1), FreeSeat);
        // Given back, so that no later test on a shared database meets them at its tables.
        EXPECT_EQ(giveBackLobbySeat(web, gid, c.table - 1, 1), "ok");
        EXPECT_EQ(giveBackLobbySeat(web, gid, c.table, 2), "ok");
    }
}

// Two processes that both run tables: the first to seat a player hosts the table, every lobby
// names it, and the other refuses a player who comes to it for that table.
TEST(TwoTableProcesses, ATableIsPlayedInTheProcessThatHostsItOnly)
{
    QTemporaryDir shared;
    ServerProcess first(std::nullopt, clubOptions(shared)), second(std::nullopt, clubOptions(shared));
    constexpr int Table = 8;
    const int gid = uniqueGid();
    std::array<std::unique_ptr<TableClient>, Seats> players;
    for (int s = 1; s <= Seats; ++s) {
        const QString nick = uniqueNick("tph");
        ASSERT_EQ(createMember(first, nick), "ok");
        ASSERT_EQ(takeLobbySeat(s % 2 ? first : second, gid, Table, s, nick), "ok");
    }
    players[0] = std::make_unique<TableClient>(first.tableBase() + Table);
    players[0]->send(netplay::TourConnect{1}, 1);
    // Once seat 1 sits at the first process, the second's lobby names the first's table server.
    const QString hosted = QStringLiteral("127.0.0.1 %1").arg(first.tableBase() + Table);
    const QDeadlineTimer deadline(FreedWithinMs);
    while (namedTableServer(second, gid, Table) != hosted && !deadline.hasExpired())
        QThread::msleep(50);
    EXPECT_EQ(namedTableServer(second, gid, Table), hosted);

    TableClient elsewhere(second.tableBase() + Table);
    elsewhere.send(netplay::TourConnect{2}, 2);
    EXPECT_TRUE(elsewhere.closedByServer());
    for (int s = 2; s <= Seats; ++s) {
        players[std::size_t(s - 1)] = std::make_unique<TableClient>(first.tableBase() + Table);
        players[std::size_t(s - 1)]->send(netplay::TourConnect{s}, s);
    }
    for (auto& player : players)
        EXPECT_TRUE(std::holds_alternative<netplay::Deal>(player->next().message));
}

} // namespace
