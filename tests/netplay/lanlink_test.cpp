// A host and its guests on loopback, with real LanGuest links and hand-driven sockets for the
// guests that misbehave.
#include "netplay/lanlink.h"

#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include "support/wire_print.h"

#include "netplay/messagesplitter.h"

using namespace netplay;

namespace {

// The first refused hello below carries 42, one off this number, so it counts as another game.
constexpr int GameId = 43;
constexpr int WaitMs = 5000;

// Runs the Qt event loop until the condition holds or 5000 ms have passed, and returns whether it
// held. Host and guests are created in the test's own thread, so their sockets move on only while
// this loop runs; a sleep or a busy loop here would stall both ends.
bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, WaitMs);
}

// What a guest link reported.
struct GuestLog
{
    LanGuest link;
    std::vector<LanNames> rosters;
    std::vector<Move> moves;
    std::vector<LanChat> chats;
    std::vector<Deal> deals;
    int aborts = 0;
    int disconnects = 0;
    int failures = 0;

    // The handlers capture this, so a log has to stay at the address where it was built. The table
    // of seated guests below therefore holds logs by pointer, as a growing vector would otherwise
    // have to move them.
    GuestLog()
    {
        QObject::connect(&link, &LanGuest::rosterChanged,
                         [this](int, const LanNames& n) { rosters.push_back(n); });
        QObject::connect(&link, &LanGuest::moveReceived, [this](const Move& m) { moves.push_back(m); });
        QObject::connect(&link, &LanGuest::chatReceived, [this](int p, const QString& t) {
            chats.push_back({p, t});
        });
        QObject::connect(&link, &LanGuest::dealReceived, [this](const Deal& d) { deals.push_back(d); });
        QObject::connect(&link, &LanGuest::aborted, [this] { ++aborts; });
        QObject::connect(&link, &LanGuest::disconnected, [this] { ++disconnects; });
        QObject::connect(&link, &LanGuest::connectionFailed, [this](const QString&) { ++failures; });
    }
};

// A guest that writes whatever bytes the test gives, however cut.
struct RawGuest
{
    QTcpSocket socket;
    QByteArray received;

    // Returns with the connection already made. The wait blocks on this socket alone, which is
    // enough because the system completes the TCP handshake for a listening port before the host
    // gets to run its event loop.
    explicit RawGuest(quint16 port)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll(); });
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket.connectToHost("127.0.0.1", port);
        EXPECT_TRUE(socket.waitForConnected(WaitMs));
    }
    void write(QByteArrayView bytes)
    {
        socket.write(bytes.data(), bytes.size());
        // QTcpSocket only queues on write. Waiting here hands the bytes to the system before the
        // next write, so a test that cuts its stream into single bytes does not have them gathered
        // in Qt's buffer first.
        socket.waitForBytesWritten(WaitMs);
    }
    void writeByteByByte(QByteArrayView bytes)
    {
        for (char c : bytes)
            write(QByteArrayView(&c, 1));
    }
    // The peer's close changes the socket state only while events are processed, hence waitFor and
    // not a plain check. False means that the host kept the connection for the whole wait.
    bool closedByHost()
    {
        return waitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }
};

// Gives each test a listening host, which is player 1, and three guest links that stay unconnected
// until join seats them. The vectors at the end record what the host reports. Tests that need
// another gate or a table in a special state build a host of their own.
class LanLinkTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Port 0 lets the system choose a free port, and host.port() then tells which, so test
        // runs side by side do not collide. If listening fails, the ASSERT here keeps the test
        // body from running.
        ASSERT_EQ(host.listen(0, "Host", GameId), ListenResult::Listening);
        QObject::connect(&host, &LanHost::moveReceived, [this](int p, const Move& m) {
            hostMoves.push_back({p, m});
        });
        QObject::connect(&host, &LanHost::chatReceived, [this](int p, const QString& t) {
            hostChats.push_back({p, t});
        });
        QObject::connect(&host, &LanHost::guestLeft, [this](int p) { left.push_back(p); });
        // Calls and cards are due from player 3 only.
        host.setMoveGate([](int player, const Move&) { return player == 3; });
    }

    // A player number of 0 means the host has not yet answered. Waiting for another value makes
    // joins strictly sequential, so the order of the calls fixes the numbers.
    void join(GuestLog& g, const QString& name)
    {
        const int before = host.guestCount();
        g.link.connectTo("127.0.0.1", host.port(), name, GameId);
        ASSERT_TRUE(waitFor([&] { return g.link.playerNumber() != 0; }));
        EXPECT_EQ(host.guestCount(), before + 1);
    }

    // Seats the guests so that g2, g3 and g4 really are players 2, 3 and 4; the tests rely on
    // these names matching.
    void joinThree()
    {
        join(g2, "Bea");
        join(g3, "Cy");
        join(g4, "Dan");
    }

    LanHost host;
    GuestLog g2, g3, g4;
    std::vector<std::pair<int, Move>> hostMoves;
    std::vector<LanChat> hostChats;
    std::vector<int> left;
};

TEST_F(LanLinkTest, GuestsJoinInOrderOfArrivalAndLearnWhoFollows)
{
    joinThree();
    EXPECT_EQ(g2.link.playerNumber(), 2);
    EXPECT_EQ(g3.link.playerNumber(), 3);
    EXPECT_EQ(g4.link.playerNumber(), 4);
    // Names have a fixed width of four characters, so the shorter ones come back padded with
    // spaces: "Cy" is seen as "Cy  ".
    const LanNames all{"Host", "Bea ", "Cy  ", "Dan "};
    EXPECT_EQ(host.names(), all);
    // The last join waited only for Dan's own number, so the rosters sent to the others may still
    // be on their way. Bea hears of two later arrivals, Cy of one and Dan of none.
    ASSERT_TRUE(waitFor([&] { return g2.rosters.size() == 2 && g3.rosters.size() == 1; }));
    // The second roster followed Dan's arrival and is the first that can name all four players.
    EXPECT_EQ(g2.rosters[1], all);
    EXPECT_EQ(g3.rosters[0], all);
    EXPECT_TRUE(g4.rosters.empty());
}

TEST_F(LanLinkTest, HellosThatMayNotJoinCloseTheirConnectionUnanswered)
{
    struct Case
    {
        const char* what;
        QByteArray hello;
        bool full;
        bool dealt;
    };
    // Each row is refused for a different cause, and the last two columns say what state the host
    // must be in beforehand. The game number is right in the second and third rows, so only a full
    // table or a started deal can be the cause there.
    const Case cases[] = {
        {"another game", buildLan(LanHello{42, "Eve"}), false, false},
        {"a fourth guest", buildLan(LanHello{GameId, "Eve"}), true, false},
        {"after the first deal", buildLan(LanHello{GameId, "Eve"}), false, true},
        {"no hello at all", buildLan(Move{CardMove{1, 2}}), false, false},
    };
    for (const Case& c : cases) {
        // A new host for each row, since a full table or a dealt hand would also refuse the rows
        // after it.
        LanHost other;
        ASSERT_EQ(other.listen(0, "Host", GameId), ListenResult::Listening);
        std::vector<std::unique_ptr<GuestLog>> seated;
        // The full flag is part of the loop condition, so the other rows seat nobody and start
        // with zero guests.
        for (int i = 0; c.full && i < MaxGuests; ++i) {
            seated.push_back(std::make_unique<GuestLog>());
            seated.back()->link.connectTo("127.0.0.1", other.port(), "G", GameId);
            ASSERT_TRUE(waitFor([&] { return seated.back()->link.playerNumber() != 0; }));
        }
        if (c.dealt) other.markDealt();
        // Taken after the seating, so the later comparison shows that the refused connection was
        // never counted.
        const int before = other.guestCount();
        RawGuest eve(other.port());
        eve.write(lanLine(c.hello));
        EXPECT_TRUE(eve.closedByHost()) << c.what;
        EXPECT_TRUE(eve.received.isEmpty()) << c.what;
        EXPECT_EQ(other.guestCount(), before) << c.what;
    }
}

TEST_F(LanLinkTest, MovesCountAsTheConnectionsPlayerAndOnlyDueOnesAreRelayed)
{
    joinThree();
    // Guest 2 claims to be player 3: not due for player 2, dropped. Guest 3's card carries the
    // digit 4: taken as player 3's and relayed so.
    g2.link.send(buildMove(CardMove{5, 3}));
    g2.link.send(buildMove(OpenAuction{2}));
    g3.link.send(buildMove(CardMove{5, 4}));
    // The gate function would return true for player 3, yet the checks expect the card alone:
    // gathering a trick is not a guest's move to make.
    g3.link.send(buildMove(GatherTrick{3}));
    ASSERT_TRUE(waitFor([&] { return g2.moves.size() == 1 && g4.moves.size() == 1; }));
    const Move relayed = CardMove{5, 3};
    EXPECT_EQ(g2.moves[0], relayed);
    EXPECT_EQ(g4.moves[0], relayed);
    ASSERT_EQ(hostMoves.size(), 1u);
    EXPECT_EQ(hostMoves[0], (std::pair<int, Move>{3, relayed}));

    // The host's own moves, deal and abort reach every guest.
    host.relay(1, buildMove(GatherTrick{1}));
    // Sent after the gather on the same connections. TCP keeps the order, so once all three aborts
    // are counted, the gather has arrived as well and can be checked without another wait.
    host.relay(100, buildLan(LanAbort{}));
    ASSERT_TRUE(waitFor([&] { return g2.aborts + g3.aborts + g4.aborts == 3; }));
    // One move and no more: Cy gets the host's gather but not an echo of the card Cy played.
    EXPECT_TRUE(g3.moves.size() == 1 && g3.moves[0] == Move{GatherTrick{1}});
}

TEST_F(LanLinkTest, ChatGoesToEveryOtherPlayerUnderTheConnectionsNumber)
{
    joinThree();
    // The message claims to come from player 2, but the connection belongs to player 3, and 3 is
    // the number that the host and the other guests must see.
    g3.link.send(buildLan(LanChat{2, "hello all"}));
    ASSERT_TRUE(
        waitFor([&] { return g2.chats.size() == 1 && g4.chats.size() == 1 && hostChats.size() == 1; }));
    const LanChat expected{3, "hello all"};
    EXPECT_EQ(hostChats[0], expected);
    EXPECT_EQ(g2.chats[0], expected);
    EXPECT_EQ(g4.chats[0], expected);
    EXPECT_TRUE(g3.chats.empty());
}

TEST_F(LanLinkTest, HowTheBytesAreCutChangesNothing)
{
    // The raw guest sends its hello and its moves without waiting for a welcome, so in the uncut
    // run the host may find the moves in the same read as the hello that seats their sender.
    const QByteArray stream = lanLine(buildLan(LanHello{GameId, "Raw"})) +
                              lanLine(buildMove(CallMove{engine::CallCode::Pass, 3})) +
                              lanLine(buildLan(LanChat{3, "one"})) + lanLine(buildMove(CardMove{7, 3})) +
                              lanLine(buildMove(CardMove{2, 3}));
    const std::vector<std::pair<int, Move>> expected{
        {3, CallMove{engine::CallCode::Pass, 3}}, {3, CardMove{7, 3}}, {3, CardMove{2, 3}}};
    for (const bool byteByByte : {true, false}) {
        hostMoves.clear();
        // A fresh host for each cut, with the raw guest as player 3 behind a real player 2.
        LanHost other;
        ASSERT_EQ(other.listen(0, "Host", GameId), ListenResult::Listening);
        other.setMoveGate([](int, const Move&) { return true; });
        QObject::connect(&other, &LanHost::moveReceived, [this](int p, const Move& m) {
            hostMoves.push_back({p, m});
        });
        // Takes seat 2, which makes the raw guest player 3 as the expected moves demand, and also
        // shows what is relayed.
        GuestLog first;
        first.link.connectTo("127.0.0.1", other.port(), "Bea", GameId);
        ASSERT_TRUE(waitFor([&] { return first.link.playerNumber() == 2; }));
        RawGuest raw(other.port());
        if (byteByByte)
            raw.writeByteByByte(stream);
        else
            raw.write(stream);
        ASSERT_TRUE(waitFor([&] { return hostMoves.size() == expected.size() && first.moves.size() == 3; }))
            << byteByByte;
        EXPECT_EQ(hostMoves, expected);
        // Needs no wait of its own: the chat was sent before the two cards, and all three moves
        // have already come through the same connection.
        EXPECT_EQ(first.chats, (std::vector<LanChat>{{3, "one"}}));
    }
}

// A line that is no message, or a line longer than any message, is dropped unanswered: its
// sender stays at the table and its next move counts. Only a line without end closes it.
TEST_F(LanLinkTest, ABadMessageIsDroppedAndItsSenderPlaysOn)
{
    // In turn: a call code, a rank, a digit and a sender that are not valid, an unknown kind, a
    // control character, an empty line, and two overlong lines. Even the megabyte stays below the
    // hard cap, so it too must leave the connection open.
    const QByteArray bad[] = {"htg993",
                              "hhd143",
                              "hhdx13",
                              "s9hi",
                              "zzz",
                              "s3a\x07",
                              "",
                              QByteArray(400, 'b'),
                              QByteArray(1024 * 1024, 'z')};
    LanHost other;
    ASSERT_EQ(other.listen(0, "Host", GameId), ListenResult::Listening);
    other.setMoveGate([](int, const Move&) { return true; });
    QObject::connect(&other, &LanHost::guestLeft, [this](int p) { left.push_back(p); });
    std::vector<Move> moves;
    QObject::connect(&other, &LanHost::moveReceived, [&moves](int, const Move& m) { moves.push_back(m); });
    GuestLog first;
    first.link.connectTo("127.0.0.1", other.port(), "Bea", GameId);
    ASSERT_TRUE(waitFor([&] { return first.link.playerNumber() == 2; }));
    RawGuest raw(other.port());
    raw.write(lanLine(buildLan(LanHello{GameId, "Raw"})));
    ASSERT_TRUE(waitFor([&] { return other.guestCount() == 2; }));
    for (const QByteArray& bytes : bad) {
        moves.clear();
        // The good card follows in the same write, so its arrival proves both that the bad line
        // was passed over and that the sender is still seated. The event loop inside waitFor sends
        // the bytes while the host reads, which a megabyte may need to get through.
        raw.socket.write(lanLine(bytes) + lanLine(buildMove(CardMove{4, 3})));
        ASSERT_TRUE(waitFor([&] { return moves.size() == 1; })) << bytes.left(20).toStdString();
        EXPECT_EQ(moves.front(), (Move{CardMove{4, 3}}));
    }
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(first.disconnects, 0);

    // A stream that never ends its line closes that connection only.
    const QByteArray chunk(1024 * 1024, 'x');
    // The condition includes equality, so the total always ends above the cap: with a cap of
    // exactly four chunks, five would be sent.
    for (qsizetype sent = 0; sent <= LanHardLineCap; sent += chunk.size())
        raw.socket.write(chunk);
    EXPECT_TRUE(raw.closedByHost());
    ASSERT_TRUE(waitFor([&] { return left == std::vector<int>{3}; }));
    first.link.send(buildMove(CardMove{1, 2}));
    // Two, because the card from the last round of the loop above is still in the list.
    ASSERT_TRUE(waitFor([&] { return moves.size() == 2; }));
    EXPECT_TRUE(first.link.isConnected());
}

TEST_F(LanLinkTest, BrokenConnectionsReachTheOtherSide)
{
    join(g2, "Bea");
    join(g3, "Cy");
    g3.link.close();
    ASSERT_TRUE(waitFor([&] { return left == std::vector<int>{3}; }));
    EXPECT_EQ(g3.disconnects, 0) << "a deliberate close is not reported to oneself";

    // Kept before closing, so that the late guest can try the very port that no longer listens.
    const quint16 port = host.port();
    host.close();
    ASSERT_TRUE(waitFor([&] { return g2.disconnects == 1; }));

    GuestLog late;
    late.link.connectTo("127.0.0.1", port, "Late", GameId);
    ASSERT_TRUE(waitFor([&] { return late.failures == 1; }));
    EXPECT_EQ(late.link.playerNumber(), 0);
}

TEST_F(LanLinkTest, APortInUseIsSaidSo)
{
    // The fixture's host already holds this port.
    LanHost second;
    EXPECT_EQ(second.listen(host.port(), "Two", GameId), ListenResult::PortInUse);
}

} // namespace
