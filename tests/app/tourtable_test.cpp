// A tournament table through the real main window against the real bridge-server: the window's
// player at one seat, the other three played by scripted clients of their own sockets. The game's
// state is program-wide, so one window is all a process can hold.
#include "app/tourtable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/cardclicks.h"
#include "app/gametimer.h"
#include "app/mainwindow.h"
#include "engine/auction.h"
#include "engine/scoring.h"
#include "engine/seatcontrol.h"
#include "engine/trickplay.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "netplay/messagesplitter.h"
#include "netplay/tourlink.h"
#include "online/lobbyclient.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/serverprocess.h"
#include "tableplay/tourseat.h"
#include "tourtablecalls.h"
#include "view/auctiondisplay.h"
#include "view/tableview.h"
#include "windows/auction/biddingbox.h"
#include "windows/common/noticedialog.h"

using namespace engine;
using namespace netplay;

namespace {

// Waits for a condition of the event loop's work, with a generous bound.
constexpr int WaitBoundMs = 60000;

// A seat played from its own socket by the plain player of the table tools.
class ScriptedSeat : public QObject
{
  public:
    ScriptedSeat(int port, int seat) : m_player(seat)
    {
        connect(&m_socket, &QTcpSocket::connected, this, [this] { send(m_player.connect()); });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
            for (const QByteArray& bytes : m_splitter.feed(m_socket.readAll())) {
                const auto frame = parseTourFrame(bytes);
                if (!frame) continue;
                received.push_back(*frame);
                for (const TourMessage& m : m_player.receive(*frame))
                    send(m);
            }
        });
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    }
    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // The player walks away from the table.
    void leave() { m_socket.abort(); }
    const tableplay::TourSeat& player() const { return m_player; }
    bool got(const TourMessage& m) const
    {
        return std::any_of(received.begin(), received.end(),
                           [&m](const TourFrame& f) { return f.message == m; });
    }

    std::vector<TourFrame> received;

  private:
    void send(const TourMessage& m) { m_socket.write(buildTourFrame({m, m_player.seat()})); }

    tableplay::TourSeat m_player;
    QTcpSocket m_socket;
    TourSplitter m_splitter;
};

class TourTableTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("BRIDGE_HOME", (m_dir.path() + QStringLiteral("/home/bridge")).toUtf8());
        sharedServices().ShowNotice = [this](const QString& a, const QString& b, const QString&) {
            notices << a + QLatin1Char('|') + b;
        };
        form = std::make_unique<TForm1>(m_state);
        form->webServices().LobbyUrl = server.url("/lobby");
        app::InstallTourTable(*form);
        form->setCalls(std::make_unique<TourTableCalls>(*form));
        app::services().sound.PlaySound = [this](const QString& name) { sounds << name; };
        form->Timer1->setManual(true);
        form->show();
        for (int i = 0; i < 100 && !form->startupDone(); ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(form->startupDone());
        tour().countdownTimer().setManual(true);
        m_state.FlightSpeed = 6;
        form->Image1Click();
    }
    void TearDown() override
    {
        form.reset();
        app::services() = app::Services{};
        sharedServices() = SharedServices{};
        qunsetenv("BRIDGE_HOME");
    }

    app::TourTable& tour() { return app::tourTable(*form); }

    // Takes the four seats of a free table in the lobby, the window's player at `own`, and
    // connects the three scripted seats and the window.
    void seatEveryone(int own)
    {
        online::WebClient& client = online::sharedWebClient();
        const QString lobby = form->webServices().LobbyUrl;
        const online::TablesResult tables = online::ReadTables(client, lobby, m_state.GameId);
        ASSERT_TRUE(tables.ok);
        for (table = 1; table <= online::LobbyTableCount; ++table)
            if (std::all_of(tables.tables[table - 1].seats.begin(), tables.tables[table - 1].seats.end(),
                            [](const online::TQorClient& c) { return c.free(); }))
                break;
        ASSERT_LE(table, online::LobbyTableCount);
        const int port = tables.tables[0].Port - 1 + table;
        for (int seat = 1; seat <= 4; ++seat) {
            nicks[seat] = servertest::uniqueNick("tt");
            online::TQorClient player;
            player.Nick = nicks[seat];
            ASSERT_EQ(servertest::createMember(server, nicks[seat]), "ok");
            ASSERT_EQ(online::ClientOn(client, lobby, m_state.GameId, 4, online::SeatCan::Take, seat, player,
                                       table, servertest::MemberPassword)
                          .reply,
                      online::SeatReply::Done);
        }
        for (int seat = 1; seat <= 4; ++seat)
            if (seat != own) {
                seats[seat] = std::make_unique<ScriptedSeat>(port, seat);
                ASSERT_TRUE(QTest::qWaitFor([&] { return seats[seat]->connected(); }, WaitBoundMs));
            }
        tour().open(tables.tables[0].IP, port, own, table);
        EXPECT_EQ(tour().state(), app::TourState::Connecting);
    }

    // The server deals once the fourth seat has sat down.
    void waitForTheDeal()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->session().flow().TourGame != 0; }, WaitBoundMs));
        EXPECT_EQ(tour().state(), app::TourState::Connected);
        EXPECT_EQ(form->session().flow().screen, app::Screen::Table);
    }

    QTemporaryDir m_dir;
    // Every player of these tests sits at one address.
    servertest::ServerProcess server{{}, {"--table-seed", "11", "--seats-per-address", "4"}};
    SharedState m_state;
    std::unique_ptr<TForm1> form;
    int table = 0;
    std::array<QString, 5> nicks;
    std::array<std::unique_ptr<ScriptedSeat>, 5> seats;
    QStringList notices, sounds;
};

TEST(CountdownPosition, FollowsTheMoveDue)
{
    DealState d;
    d.GamePhase = phaseToCall(Position::Left);
    EXPECT_EQ(app::CountdownPositionFor(d, 1), Position::Left) << "the caller";
    d.AuctionOver = true;
    EXPECT_EQ(app::CountdownPositionFor(d, 2), Position::Top) << "seat 1 closes the auction";
    d.GamePhase = PhaseAuctionClosed;
    d.Contract = makeBid(1, Strain::Clubs);
    d.DeclarerPosition = Position::Right;
    EXPECT_EQ(app::CountdownPositionFor(d, 1), Position::Bottom) << "the opening leader";
    d.DummyPosition = Position::Left;
    d.GamePhase = phaseToPlay(Position::Left);
    EXPECT_EQ(app::CountdownPositionFor(d, 1), Position::Right) << "the declarer plays the dummy's card";
    d.GamePhase = PhaseTrickComplete;
    EXPECT_EQ(app::CountdownPositionFor(d, 3), Position::Right) << "seat 1 gathers";
}

// A scripted player walks away after the deal: the window says who left and that its player won.
TEST_F(TourTableTest, APlayerLeavingEndsTheMatchWithTheWin)
{
    seatEveryone(1);
    waitForTheDeal();
    seats[3]->leave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tour().state() == app::TourState::Over; }, WaitBoundMs));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], QStringLiteral("Player %1 interrupted the game!|You won!").arg(nicks[3]));
    EXPECT_TRUE(sounds.contains(QStringLiteral("WWrongs")));
    EXPECT_FALSE(tour().link().isOpen());
    EXPECT_TRUE(form->table->Button8->isEnabled());
    EXPECT_FALSE(form->table->Button7->isEnabled());
    // The other seats hear of it on sockets of their own: the window's frame says nothing of theirs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seats[2]->got(TourPlayerLeft{3}); }, WaitBoundMs));
}

// The window's player, dealer of board 1 at seat 2, lets the countdown run out: "TOut" goes out,
// the others hear "T" for seat 2, and the window says its player lost.
TEST_F(TourTableTest, TheOwnTimeRunningOutLosesTheMatch)
{
    constexpr int own = 2;
    seatEveryone(own);
    waitForTheDeal();
    DealState& d = form->session().deal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.DealStage == 2; }, WaitBoundMs)) << "seat 1 opens the auction";
    ASSERT_EQ(callingPosition(d.GamePhase), Position::Bottom);
    ASSERT_EQ(tour().countdownPosition(), Position::Bottom);
    GameTimer& clock = tour().countdownTimer();
    for (int s = app::MoveSeconds - 1; s >= 1; --s) {
        clock.tick();
        ASSERT_EQ(tour().moveCountdown(), s);
        ASSERT_EQ(sounds.last(), s >= 8 ? QStringLiteral("STimerA") : QStringLiteral("STimerB"));
    }
    EXPECT_EQ(tour().state(), app::TourState::Connected);
    clock.tick();
    EXPECT_EQ(tour().state(), app::TourState::Over);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], QStringLiteral("Your time is up!|You lose!"));
    EXPECT_FALSE(clock.isActive());
    for (int seat : {1, 3, 4})
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::any_of(seats[seat]->received.begin(), seats[seat]->received.end(),
                                   [](const TourFrame& f) {
                                       return std::holds_alternative<TourTimeUp>(f.message) && f.seat == own;
                                   });
            },
            WaitBoundMs))
            << "seat " << seat;
}

// The window's player at seat 1 plays the way a player does: the lowest bid when nobody has bid,
// else a pass; Ok of the bidding box once the auction is over; "To Begin", the gathering and the
// next deal by Button7; the first card that follows suit.
void playWindowSeat(TForm1& form)
{
    DealState& d = form.session().deal();
    TableView& t = *form.table;
    auto* box = dynamic_cast<TFormTorg*>(currentAuctionDisplay());
    if (box && box->isVisible()) {
        const TFormTorg::ButtonSet& set = box->plainSet();
        if (d.AuctionOver && d.GamePhase <= phaseToCall(Position::Bottom)) {
            if (!set.ok->isEnabled()) return;
            set.ok->click();
            return;
        }
        if (LocalCallsNow(form.session().seating(), d)) {
            CallCode call = CallCode::Pass;
            if (TorgMaxBid(d) == CallCode::None)
                for (int c = 1; c <= BidCount && call == CallCode::Pass; ++c)
                    if (CallAllowed(d, static_cast<CallCode>(c))) call = static_cast<CallCode>(c);
            QAbstractButton* b = call == CallCode::Pass ? set.pass : set.bid[std::size_t(toInt(call))];
            if (!b->isEnabled()) return;
            b->click();
            return;
        }
    }
    if (t.Button7->isVisible() && t.Button7->isEnabled()) {
        t.Button7->click();
        return;
    }
    const Position p = playingPosition(d.GamePhase);
    if (p == Position::None || !form.session().localPlaysNow(p)) return;
    int slot = 1;
    while (slot <= HandSize && (d.Hands[p][slot].isEmpty() || FollowSuitBroken(d, p, slot)))
        ++slot;
    if (slot > HandSize) return;
    ReleaseCardInput();
    const QPoint at(t.handCardX(p)[std::size_t(slot)] + 2, 10);
    QTest::mouseClick(t.ImageCards[toInt(p)], Qt::LeftButton, {}, at);
    return;
}

// The window's player at seat 2: seat 1 opens and closes the auction. At its "clos" the window's
// bidding box closes, the play is never under a box, and the next deal opens one box only.
TEST_F(TourTableTest, AtSeatTwoTheBiddingBoxClosesWithTheAuction)
{
    m_state.FlyCardsOn = false;
    seatEveryone(2);
    waitForTheDeal();
    const DealState& d = form->session().deal();
    int playSteps = 0;
    QElapsedTimer clock;
    clock.start();
    while (!(d.DealCounter == 2 && playStarted(d.GamePhase)) && clock.elapsed() < 5 * WaitBoundMs) {
        playWindowSeat(*form);
        form->Timer1->tick();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        int shown = 0;
        for (const TFormTorg* box : form->findChildren<TFormTorg*>())
            if (box->isVisible()) ++shown;
        ASSERT_LE(shown, 1) << "deal " << d.DealCounter;
        if (playStarted(d.GamePhase)) {
            ++playSteps;
            ASSERT_EQ(shown, 0) << "deal " << d.DealCounter << " phase " << int(d.GamePhase);
        }
    }
    ASSERT_EQ(d.DealCounter, 2);
    EXPECT_GT(playSteps, 0);
}

// Four players at a table: the window's player at seat 1, three scripted ones. The match starts
// on the fourth connect and runs its 16 deals to "e"; every seat ends with the same side scores,
// and seat 1's results, sent on leaving the table, are the players' tournament standing.
TEST_F(TourTableTest, AWholeMatchEndsWithTheSameScoresEverywhereAndTheStandingsKept)
{
    QStringList lobbies;
    struct Calls : TourTableCalls
    {
        QStringList& lobbies;
        Calls(TForm1& form, QStringList& l) : TourTableCalls(form), lobbies(l) {}
        void ShowTournamentLobby(QWidget*) override { lobbies << QStringLiteral("lobby"); }
    };
    form->setCalls(std::make_unique<Calls>(*form, lobbies));
    // Cards go to the table without their flight: sixteen deals are many cards.
    m_state.FlyCardsOn = false;
    seatEveryone(1);
    waitForTheDeal();
    const DealState& d = form->session().deal();
    const auto scriptedDone = [&] {
        return std::all_of(seats.begin() + 2, seats.end(),
                           [](const auto& s) { return s->player().finished(); });
    };
    QElapsedTimer clock;
    clock.start();
    while (!(scriptedDone() && tour().state() == app::TourState::Over) && clock.elapsed() < 5 * WaitBoundMs) {
        // The game loop's timer runs whatever the player does.
        playWindowSeat(*form);
        form->Timer1->tick();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_FALSE(
            std::any_of(seats.begin() + 2, seats.end(), [](const auto& s) { return s->player().broken(); }))
            << "deal " << d.DealCounter << " phase " << int(d.GamePhase) << " trick " << int(d.TrickNumber);
    }
    // Where each seat stands when the match does not end.
    const auto describe = [](const DealState& x) {
        return "phase " + std::to_string(int(x.GamePhase)) + " trick " + std::to_string(int(x.TrickNumber)) +
               " slot " + std::to_string(int(x.NextTrickSlot)) + " opener " +
               std::to_string(toInt(x.TrickOpener));
    };
    std::string seatsSeen;
    for (int seat = 2; seat <= 4; ++seat)
        seatsSeen += "; seat " + std::to_string(seat) + " " + describe(seats[seat]->player().mirror().d);
    ASSERT_TRUE(scriptedDone()) << "stalled in deal " << d.DealCounter << ": window " << describe(d)
                                << seatsSeen;
    ASSERT_EQ(tour().state(), app::TourState::Over);
    EXPECT_EQ(d.DealCounter, DealsPerMatch);
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u'/').toStdString();
    for (int seat = 2; seat <= 4; ++seat) {
        const DealState& mirror = seats[seat]->player().mirror().d;
        EXPECT_EQ(mirror.SideScore[Side::TopBottom], d.SideScore[Side::TopBottom]) << "seat " << seat;
        EXPECT_EQ(mirror.SideScore[Side::LeftRight], d.SideScore[Side::LeftRight]) << "seat " << seat;
        EXPECT_EQ(seats[seat]->player().dealNumber(), DealsPerMatch);
    }
    // Leaving the table sends seat 1's results; the lobby opens again.
    ASSERT_TRUE(form->table->Button8->isEnabled());
    form->table->Button8->click();
    EXPECT_EQ(lobbies.size(), 1);
    const int x = d.MatchBalance;
    for (int seat = 1; seat <= 4; ++seat) {
        online::TourRatingResult r;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                r = online::ReadTourRating(online::sharedWebClient(), form->webServices().LobbyUrl,
                                           m_state.GameId, nicks[seat]);
                return r.ok && r.games == 1;
            },
            WaitBoundMs))
            << "seat " << seat;
        EXPECT_EQ(r.score, seat <= 2 ? x : -x) << "seat " << seat;
    }
}

} // namespace
