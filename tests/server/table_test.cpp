#include "fourseats.h"
#include "members.h"
#include "support/serverprocess.h"
#include "support/wire_print.h"
#include "tableclient.h"

#include "engine/scoring.h"
#include "engine/trickplay.h"
#include "tableplay/tourmirror.h"

#include <functional>
#include <gtest/gtest.h>

using namespace servertest;
using engine::CallCode;
using engine::Position;
using netplay::TourFrame;
using tableplay::seatOf;

namespace {

const QByteArray FreeSeat = "$X 0 0 0 X X M X$";

netplay::Move callMove(CallCode c)
{
    return netplay::CallMove{c, 1};
}
netplay::Move cardMove(int slot)
{
    return netplay::CardMove{slot, 1};
}

class TableTest : public FourSeats
{
  protected:
    // The tests seat four players from one address; the lobby's own rule is tested apart.
    explicit TableTest(const QStringList& extra = {})
        : server(std::nullopt, QStringList{"--table-seed", "7", "--seats-per-address", "4"} + extra)
    {
    }

    ServerProcess& via(int) override { return server; }
    int port(int table) const { return server.tableBase() + table; }
    void takeSeats(int table) { FourSeats::takeSeats(table, "tp"); }
    // A move the server must refuse: the next frame the others get is the next good move.
    void refused(int from, const netplay::Move& m) { at(from).send(m, from); }
    void expectAllSeatsFree(int table)
    {
        for (int s = 1; s <= Seats; ++s)
            EXPECT_EQ(lobbySeat(server, gid, table, s), FreeSeat) << "seat " << s;
    }

    // The standing of a seat's player: "$score games rating$".
    QByteArray standing(int s)
    {
        return server
            .post("/lobby",
                  {{"readrating" + QByteArray::number(gid), "0"}, {"nick", nicks[std::size_t(s - 1)]}})
            .body;
    }
    ServerProcess server;
};

// Deal 1 is bid 1C by the dealer and played out with the first legal card of each hand, the
// moves against the rules tried on the way; the fifteen others are passed out.
TEST_F(TableTest, PlaysAMatchOfSixteenDealsAndRecordsTheServersOwnTotals)
{
    constexpr int Table = 2;
    takeSeats(Table);
    for (int s = 1; s <= Seats; ++s)
        connectSeat(port(Table), s);
    std::optional<netplay::Deal> deal = nextDeal();
    ASSERT_TRUE(deal);

    // Chat goes out with the seat of its connection, whatever the frame claims.
    forwarded(2, netplay::TourChat{"hello"}, 4);
    // A frame in three reads, each part after a round trip through the server.
    const QByteArray split = netplay::buildTourFrame({netplay::TourChat{"in parts"}, 3});
    at(3).write(split.left(10));
    forwarded(4, netplay::TourChat{"one"});
    at(3).write(split.mid(10, 30));
    forwarded(4, netplay::TourChat{"two"});
    at(3).write(split.mid(40));
    for (int s : {1, 2, 4})
        at(s).expectNext({netplay::TourChat{"in parts"}, 3});

    // The deal as seat 1's client keeps it, to choose legal moves.
    tableplay::TourMirror mirror;
    bool renounceTried = false, dummyTried = false;
    for (int number = 1; number <= engine::DealsPerMatch; ++number) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(deal);
        mirror.deal(*deal, number);
        if (number == 1) {
            // Two frames in one read: a chat line and the opening of the auction.
            at(1).write(netplay::buildTourFrame({netplay::TourChat{"go"}, 1}) +
                        netplay::buildTourFrame({netplay::Move{netplay::OpenAuction{1}}, 1}));
            for (int s = 2; s <= Seats; ++s) {
                at(s).expectNext({netplay::TourChat{"go"}, 1});
                at(s).expectNext({netplay::Move{netplay::OpenAuction{1}}, 1});
            }
        } else {
            forwarded(1, netplay::Move{netplay::OpenAuction{1}});
        }
        if (number == 1) {
            const int dealer = mirror.seatToCall();
            refused(dealer % Seats + 1, callMove(CallCode(2))); // out of turn
            forwarded(dealer, callMove(CallCode(1)));
            ASSERT_TRUE(mirror.call(CallCode(1)));
            refused(mirror.seatToCall(), callMove(CallCode(1))); // not above 1C
        }
        while (!mirror.d.AuctionOver) {
            forwarded(mirror.seatToCall(), callMove(CallCode::Pass));
            ASSERT_TRUE(mirror.call(CallCode::Pass));
        }
        forwarded(1, netplay::Move{netplay::CloseAuction{1}});
        if (mirror.d.Contract != CallCode::None) {
            engine::FirstLead(mirror.d);
            while (mirror.d.GamePhase != engine::PhaseDealOver) {
                const Position p = mirror.toPlay();
                const int player = seatOf(engine::CardsPlayedBy(mirror.d, p));
                mirror.sortHand(p);
                if (p == mirror.d.DummyPosition && !dummyTried) {
                    refused(seatOf(p), cardMove(mirror.firstLegalSlot(p))); // the dummy plays nothing
                    dummyTried = true;
                }
                if (const int wrong = mirror.renouncingSlot(p); wrong && !renounceTried) {
                    refused(player, cardMove(wrong));
                    renounceTried = true;
                }
                const int slot = mirror.firstLegalSlot(p);
                forwarded(player, cardMove(slot));
                ASSERT_TRUE(engine::PlayCard(mirror.d, p, slot));
                if (mirror.d.GamePhase == engine::PhaseTrickComplete) {
                    forwarded(1, netplay::Move{netplay::GatherTrick{1}});
                    engine::NextTrick(mirror.d);
                }
            }
            engine::ScoreDeal(mirror.d, {engine::PlayMode::Tournament, 1, false});
        }
        if (number < engine::DealsPerMatch) {
            at(1).send(netplay::TourNextDeal{}, 1);
            deal = nextDeal();
        }
    }
    EXPECT_TRUE(renounceTried);
    EXPECT_TRUE(dummyTried);

    // The match is over: "e" to all four, and the lobby's seats are free for the next one.
    for (int s = 1; s <= Seats; ++s)
        at(s).expectNext({netplay::TourMatchOver{}, s});
    expectAllSeatsFree(Table);

    // Seat 1 leaves with totals of its own making; the server records its own count and is done.
    at(1).send(netplay::TourResults{{900, 900, -900, -900}}, 1);
    EXPECT_TRUE(at(1).closedByServer());
    const int x = mirror.d.SideScore[engine::Side::TopBottom] - mirror.d.SideScore[engine::Side::LeftRight];
    ASSERT_NE(x, 0);
    const int sign = x > 0 ? 1 : -1;
    const std::array<int, Seats> totals{x, x, -x, -x};
    for (int s = 1; s <= Seats; ++s) {
        const QByteArray expected = "$" + QByteArray::number(totals[std::size_t(s - 1)]) + " 1 " +
                                    QByteArray::number(s <= 2 ? sign : -sign) + "$";
        EXPECT_EQ(server
                      .post("/lobby", {{"readrating" + QByteArray::number(gid), "0"},
                                       {"nick", nicks[std::size_t(s - 1)]}})
                      .body,
                  expected)
            << "seat " << s;
    }
}

// Only the lobby's word seats a connection, and a bad one spoils nothing for the others.
TEST_F(TableTest, SeatsOnlyWhomTheLobbySeatedThere)
{
    constexpr int Table = 5;
    takeSeats(Table);
    TableClient otherAddress(port(Table), QStringLiteral("127.0.0.2"));
    otherAddress.send(netplay::TourConnect{1}, 1);
    EXPECT_TRUE(otherAddress.closedByServer());
    TableClient otherTable(port(Table + 1));
    otherTable.send(netplay::TourConnect{1}, 1);
    EXPECT_TRUE(otherTable.closedByServer());
    TableClient garbage(port(Table));
    garbage.write(QByteArray(50, 'x'));
    EXPECT_TRUE(garbage.closedByServer());

    connectSeat(port(Table), 1);
    TableClient twice(port(Table));
    twice.send(netplay::TourConnect{1}, 1); // the seat is held by a connection already
    EXPECT_TRUE(twice.closedByServer());
    for (int s = 2; s <= Seats; ++s)
        connectSeat(port(Table), s);
    EXPECT_TRUE(nextDeal());
}

// A player gone mid-match, or out of time: the others hear of its seat, the table closes and its
// lobby seats are free again.
TEST_F(TableTest, APlayerLeavingOrOutOfTimeBreaksTheMatchAndFreesTheSeats)
{
    struct Case
    {
        const char* name;
        int table;
        QByteArray sentBySeat3;
        TourFrame heard;
    };
    const Case cases[] = {
        {"malformed frame", 9, QByteArray("connect9") + QByteArray(42, '#'), {netplay::TourPlayerLeft{3}, 3}},
        {"own time up", 10, netplay::buildTourFrame({netplay::TourTimeUp{}, 3}), {netplay::TourTimeUp{}, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        takeSeats(c.table);
        for (int s = 1; s <= Seats; ++s)
            connectSeat(port(c.table), s);
        ASSERT_TRUE(nextDeal());
        forwarded(1, netplay::Move{netplay::OpenAuction{1}});

        at(3).write(c.sentBySeat3);
        for (int s : {1, 2, 4}) {
            SCOPED_TRACE("seat " + std::to_string(s));
            at(s).expectNext(c.heard);
        }
        for (int s = 1; s <= Seats; ++s)
            EXPECT_TRUE(at(s).closedByServer()) << "seat " << s;
        expectAllSeatsFree(c.table);
    }
}

// Only seat 1 opens and closes the auction, gathers a trick and asks for the next deal: the same
// move from another seat goes nowhere, and seat 1's own move is the next frame the others get.
TEST_F(TableTest, OnlySeatOneOpensClosesGathersAndDealsOn)
{
    constexpr int Table = 1;
    takeSeats(Table);
    for (int s = 1; s <= Seats; ++s)
        connectSeat(port(Table), s);
    std::optional<netplay::Deal> deal = nextDeal();
    ASSERT_TRUE(deal);
    tableplay::TourMirror mirror;
    mirror.deal(*deal, 1);

    refused(2, netplay::Move{netplay::OpenAuction{1}});
    forwarded(1, netplay::Move{netplay::OpenAuction{1}});
    forwarded(mirror.seatToCall(), callMove(CallCode(1)));
    ASSERT_TRUE(mirror.call(CallCode(1)));
    while (!mirror.d.AuctionOver) {
        forwarded(mirror.seatToCall(), callMove(CallCode::Pass));
        ASSERT_TRUE(mirror.call(CallCode::Pass));
    }
    refused(3, netplay::Move{netplay::CloseAuction{1}});
    forwarded(1, netplay::Move{netplay::CloseAuction{1}});
    engine::FirstLead(mirror.d);
    bool gatherTried = false;
    while (mirror.d.GamePhase != engine::PhaseDealOver) {
        const Position p = mirror.toPlay();
        mirror.sortHand(p);
        const int slot = mirror.firstLegalSlot(p);
        forwarded(seatOf(engine::CardsPlayedBy(mirror.d, p)), cardMove(slot));
        ASSERT_TRUE(engine::PlayCard(mirror.d, p, slot));
        if (mirror.d.GamePhase == engine::PhaseTrickComplete) {
            if (!gatherTried) refused(4, netplay::Move{netplay::GatherTrick{1}});
            gatherTried = true;
            forwarded(1, netplay::Move{netplay::GatherTrick{1}});
            engine::NextTrick(mirror.d);
        }
    }
    // The next deal: asked for by seat 2 nothing comes, by seat 1 the deal.
    at(2).send(netplay::TourNextDeal{}, 2);
    forwarded(1, netplay::TourChat{"next"});
    at(1).send(netplay::TourNextDeal{}, 1);
    EXPECT_TRUE(nextDeal());
}

// A match broken off is recorded: the seat that broke it loses (and its score gains nothing), the
// three others win, however late in the match it happens.
TEST_F(TableTest, ABrokenMatchIsLostByTheSeatThatBrokeIt)
{
    struct Case
    {
        const char* name;
        int table;
        int breaker;
        std::function<void(TableClient&)> breakIt;
    };
    const Case cases[] = {
        {"leaves at deal 16", 6, 3, [](TableClient& c) { c.send(netplay::TourLeaveSeat{}, 3); }},
        {"sends a malformed frame at deal 16", 7, 2,
         [](TableClient& c) { c.write(QByteArray("connect9") + QByteArray(42, '#')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        takeSeats(c.table);
        for (int s = 1; s <= Seats; ++s)
            connectSeat(port(c.table), s);
        tableplay::TourMirror mirror;
        for (int number = 1; number < engine::DealsPerMatch; ++number) {
            const std::optional<netplay::Deal> deal = nextDeal();
            ASSERT_TRUE(deal);
            mirror.deal(*deal, number);
            passOut(mirror);
            at(1).send(netplay::TourNextDeal{}, 1);
        }
        ASSERT_TRUE(nextDeal());
        c.breakIt(at(c.breaker));
        for (int s = 1; s <= Seats; ++s) {
            if (s == c.breaker) continue;
            EXPECT_EQ(at(s).next(), (TourFrame{netplay::TourPlayerLeft{c.breaker}, c.breaker}))
                << "seat " << s;
            EXPECT_TRUE(at(s).closedByServer()) << "seat " << s;
        }
        for (int s = 1; s <= Seats; ++s)
            EXPECT_EQ(standing(s), s == c.breaker ? "$0 1 -1$" : "$0 1 1$") << "seat " << s;
        expectAllSeatsFree(c.table);
    }
}

class ClockedTableTest : public TableTest
{
  protected:
    ClockedTableTest() : TableTest({"--move-clock-ms", "1500"}) {}
};

// The server keeps the move clock: a seat that stays silent when its move is due hears nothing
// more, the others hear "T" for it as if its client had said so, and the match is its loss.
TEST_F(ClockedTableTest, ASilentSeatLosesWhenTheServersClockRunsOut)
{
    struct Case
    {
        const char* name;
        int table;
        bool openAuction; // else seat 1 never opens it
    };
    const Case cases[] = {{"seat 1 never opens the auction", 4, false}, {"the dealer never calls", 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        takeSeats(c.table);
        for (int s = 1; s <= Seats; ++s)
            connectSeat(port(c.table), s);
        const std::optional<netplay::Deal> deal = nextDeal();
        ASSERT_TRUE(deal);
        tableplay::TourMirror mirror;
        mirror.deal(*deal, 1);
        int silent = 1;
        if (c.openAuction) {
            forwarded(1, netplay::Move{netplay::OpenAuction{1}});
            silent = mirror.seatToCall();
        }
        for (int s = 1; s <= Seats; ++s) {
            if (s == silent) continue;
            EXPECT_EQ(at(s).next(), (TourFrame{netplay::TourTimeUp{}, silent})) << "seat " << s;
        }
        for (int s = 1; s <= Seats; ++s)
            EXPECT_TRUE(at(s).closedByServer()) << "seat " << s;
        for (int s = 1; s <= Seats; ++s)
            EXPECT_EQ(standing(s), s == silent ? "$0 1 -1$" : "$0 1 1$") << "seat " << s;
        expectAllSeatsFree(c.table);
    }
}

} // namespace
