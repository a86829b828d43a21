// The tournament lobby window against the real bridge-server: its seat buttons by the rules of
// the tables, taking and giving back a seat, a seat taken meanwhile, the servers going away and
// coming back, a broken table connection, and four players starting a match from it.
#include "windows/tournament/tourlobby.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/tourtable.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "netplay/messagesplitter.h"
#include "netplay/tourlink.h"
#include "online/accountrecords.h"
#include "online/lobbyclient.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/serverprocess.h"
#include "tableplay/tourseat.h"
#include "tourtablecalls.h"
#include "windows/tournament/tourlobbyrules.h"
#include "windows/tournament/tourtopten.h"

using namespace app;
using online::TQorClient;
using online::TQorTable_4;

namespace {

constexpr int WaitBoundMs = 60000;

TQorTable_4 tableWith(std::initializer_list<int> occupied)
{
    TQorTable_4 t;
    for (int s : occupied) {
        t.seats[std::size_t(s - 1)].Nick = QStringLiteral("P%1").arg(s);
        t.seats[std::size_t(s - 1)].Score = 10 * s;
    }
    return t;
}

struct RowCase
{
    const char* what;
    std::initializer_list<int> occupied;
    int heldTable, heldSeat; // the hold before the row; table 3 is shown
    std::array<SeatLook, 4> looks;
    std::array<bool, 4> enabled;
    int heldTableAfter;
};

TEST(ShowTableRow, OffersOnlySeatsThatMayBeTaken)
{
    using L = SeatLook;
    const RowCase cases[] = {
        {"an empty table", {}, 0, 0, {L::Take, L::Free, L::Free, L::Free}, {true, false, false, false}, 0},
        {"seats 1 and 2 taken",
         {1, 2},
         0,
         0,
         {L::Player, L::Player, L::Take, L::Free},
         {false, false, true, false},
         0},
        {"the own seat 2",
         {1, 2},
         3,
         2,
         {L::Player, L::LogOff, L::Take, L::Free},
         {false, true, false, false},
         3},
        {"the own seat 4 cannot be left",
         {1, 2, 3, 4},
         3,
         4,
         {L::Player, L::Player, L::Player, L::Player},
         {false, false, false, false},
         3},
        {"a seat held elsewhere",
         {},
         5,
         1,
         {L::Take, L::Free, L::Free, L::Free},
         {false, false, false, false},
         5},
        {"seat 1 of the held table left",
         {2},
         3,
         2,
         {L::Take, L::Player, L::Take, L::Free},
         {false, false, true, false},
         0},
    };
    for (const RowCase& c : cases) {
        TourLobbyState lobby;
        lobby.LobbyTable = std::uint8_t(c.heldTable);
        lobby.LobbySeat = std::uint8_t(c.heldSeat);
        const auto row = ShowTableRow(3, tableWith(c.occupied), lobby, 0);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(row[std::size_t(s)].look, c.looks[std::size_t(s)]) << c.what << ", seat " << s + 1;
            EXPECT_EQ(row[std::size_t(s)].enabled, c.enabled[std::size_t(s)]) << c.what << ", seat " << s + 1;
        }
        EXPECT_EQ(lobby.LobbyTable, c.heldTableAfter) << c.what;
    }
    TourLobbyState lobby;
    const auto row = ShowTableRow(1, tableWith({1}), lobby, 1);
    EXPECT_EQ(row[0].caption, QStringLiteral("P1 : 10"));
    EXPECT_EQ(row[1].caption, QStringLiteral("Занять место"));
}

// Seat 2 of table 3 held and seat 1 of table 3 read free: tables 1, 2 and seat 1 of table 3 still
// see the hold, tables 4 to 10 no longer do.
TEST(ShowTableRow, ADroppedHoldFreesTheLaterTables)
{
    TourLobbyState lobby;
    lobby.LobbyTable = 3;
    lobby.LobbySeat = 2;
    std::array<bool, 10> seat1Enabled{};
    for (int n = 1; n <= 10; ++n)
        seat1Enabled[std::size_t(n - 1)] =
            ShowTableRow(n, tableWith(n == 3 ? std::initializer_list<int>{2} : std::initializer_list<int>{}),
                         lobby, 0)[0]
                .enabled;
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(seat1Enabled[std::size_t(n - 1)], n >= 4) << "table " << n;
}

TEST(WelcomeFontHeight, ShrinksForLongTexts)
{
    EXPECT_EQ(WelcomeFontHeight(QString(39, u'a')), 28);
    EXPECT_EQ(WelcomeFontHeight(QString(40, u'a')), 24);
    EXPECT_EQ(WelcomeFontHeight(QString(54, u'a')), 24);
    EXPECT_EQ(WelcomeFontHeight(QString(55, u'a')), 20);
}

// A seat played from its own socket by the plain player of the table tools.
class ScriptedSeat : public QObject
{
  public:
    ScriptedSeat(int port, int seat) : m_player(seat)
    {
        connect(&m_socket, &QTcpSocket::connected, this, [this] {
            m_socket.write(netplay::buildTourFrame({m_player.connect(), m_player.seat()}));
        });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
            for (const QByteArray& bytes : m_splitter.feed(m_socket.readAll()))
                if (const auto frame = netplay::parseTourFrame(bytes))
                    for (const netplay::TourMessage& m : m_player.receive(*frame))
                        m_socket.write(netplay::buildTourFrame({m, m_player.seat()}));
        });
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    }
    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

  private:
    tableplay::TourSeat m_player;
    QTcpSocket m_socket;
    netplay::TourSplitter m_splitter;
};

class TourLobbyTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("BRIDGE_HOME", (m_dir.path() + QStringLiteral("/home/bridge")).toUtf8());
        sharedServices().ShowNotice = [this](const QString& a, const QString&, const QString&) {
            notices << a;
        };
        form = std::make_unique<TForm1>(m_state);
        form->webServices().LobbyUrl = server.url("/lobby");
        InstallTourTable(*form);
        form->setCalls(std::make_unique<TourTableCalls>(*form));
        services().sound.PlaySound = [this](const QString& name) { sounds << name; };
        form->account().User.Nick = servertest::uniqueNick("lob");
        form->account().User.Pw = servertest::MemberPassword;
        form->account().User.City = QStringLiteral("Bergen");
        ASSERT_EQ(servertest::createMember(server, form->account().User.Nick), "ok");
        lobby = std::make_unique<TFTour4>(m_state, form->webServices(), form->account(), tourTable(*form),
                                          form->tourLobby(), form->tourTopKind(), form.get());
        lobby->show();
    }
    void TearDown() override
    {
        form->tourLobby().release();
        lobby.reset();
        form.reset();
        services() = Services{};
        sharedServices() = SharedServices{};
        qunsetenv("BRIDGE_HOME");
    }

    TQorCardsButton* seat(int table, int s)
    {
        return lobby->SeatButtons[std::size_t(table - 1)][std::size_t(s - 1)];
    }
    // A table nobody sits at, as the lobby shows it.
    int freeTable()
    {
        for (int n = 1; n <= 10; ++n)
            if (seat(n, 1)->isEnabled() && seat(n, 2)->text() == u"Free") return n;
        return 0;
    }
    // Another player takes a seat, from a connection of its own.
    void seatSomeone(int table, int s, const QString& nick)
    {
        TQorClient c;
        c.Nick = nick;
        ASSERT_EQ(servertest::createMember(server, nick), "ok");
        ASSERT_EQ(online::ClientOn(online::sharedWebClient(), form->webServices().LobbyUrl, 43, 4,
                                   online::SeatCan::Take, s, c, table, servertest::MemberPassword)
                      .reply,
                  online::SeatReply::Done);
    }

    QTemporaryDir m_dir;
    // Every player of these tests sits at one address.
    servertest::ServerProcess server{{}, {"--table-seed", "5", "--seats-per-address", "4"}};
    SharedState m_state;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TFTour4> lobby;
    QStringList notices, sounds;
};

TEST_F(TourLobbyTest, OpensWithTheTablesTheServerAndTheOwnCard)
{
    EXPECT_EQ(lobby->windowTitle(), QStringLiteral("WORLD ONLINE TOURNAMENT"));
    EXPECT_EQ(lobby->LabelWe->text(), QStringLiteral("Welcome to the club tournament!"));
    EXPECT_EQ(lobby->Image3->toolTip(), QStringLiteral("Server On"));
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(lobby->TableLabels[std::size_t(n - 1)]->text(), QStringLiteral("Table № %1").arg(n));
        EXPECT_EQ(seat(n, 1)->text(), QStringLiteral("Take the place of"));
        EXPECT_TRUE(seat(n, 1)->isEnabled());
        for (int s = 2; s <= 4; ++s) {
            EXPECT_EQ(seat(n, s)->text(), QStringLiteral("Free"));
            EXPECT_FALSE(seat(n, s)->isEnabled());
            EXPECT_EQ(seat(n, s)->KLightSB(), 50);
        }
    }
    EXPECT_EQ(form->tourLobby().OwnSeat.Nick, form->account().User.Nick);
    EXPECT_EQ(form->tourLobby().OwnSeat.Score, 0) << "a player who never played";
    EXPECT_FALSE(lobby->Edit1->isVisible()) << "no developer nick is set";
    EXPECT_TRUE(lobby->ButtonOk->isEnabled());
}

// Taking seat 1 holds it and connects; the window will not close; "Log off" gives it back.
TEST_F(TourLobbyTest, TakesASeatAndGivesItBack)
{
    const int table = freeTable();
    ASSERT_GT(table, 0);
    QTest::mouseClick(seat(table, 1), Qt::LeftButton);
    EXPECT_EQ(form->tourLobby().LobbyTable, table);
    EXPECT_EQ(form->tourLobby().LobbySeat, 1);
    EXPECT_EQ(tourTable(*form).state(), TourState::Connecting);
    EXPECT_EQ(seat(table, 1)->text(), QStringLiteral("Log off"));
    EXPECT_TRUE(seat(table, 1)->isEnabled());
    EXPECT_EQ(seat(table, 2)->text(), QStringLiteral("Take the place of"));
    EXPECT_FALSE(seat(table, 2)->isEnabled()) << "one seat a player";
    EXPECT_FALSE(seat(table == 1 ? 2 : 1, 1)->isEnabled());
    EXPECT_FALSE(lobby->ButtonOk->isEnabled());
    QTest::keyClick(lobby.get(), Qt::Key_Escape);
    lobby->close();
    EXPECT_TRUE(lobby->isVisible()) << "a held seat keeps the lobby open";

    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tourTable(*form).state() == TourState::Connected; }, WaitBoundMs));
    QTest::mouseClick(seat(table, 1), Qt::LeftButton);
    EXPECT_EQ(form->tourLobby().LobbyTable, 0);
    EXPECT_EQ(tourTable(*form).state(), TourState::Idle);
    EXPECT_FALSE(tourTable(*form).link().isOpen());
    EXPECT_EQ(seat(table, 1)->text(), QStringLiteral("Take the place of"));
    EXPECT_TRUE(seat(table, 1)->isEnabled());
    EXPECT_TRUE(lobby->ButtonOk->isEnabled());
    QTest::keyClick(lobby.get(), Qt::Key_Escape);
    EXPECT_FALSE(lobby->isVisible());
}

// Another player took the seat between the refresh and the click: "is", the sound, nothing held,
// and the button then shows who sits there.
TEST_F(TourLobbyTest, ASeatTakenMeanwhileIsRefused)
{
    const int table = freeTable();
    ASSERT_GT(table, 0);
    const QString other = servertest::uniqueNick("oth");
    seatSomeone(table, 1, other);
    QTest::mouseClick(seat(table, 1), Qt::LeftButton);
    EXPECT_EQ(form->tourLobby().LobbyTable, 0);
    EXPECT_EQ(sounds.value(sounds.size() - 1), QStringLiteral("WWrongs"));
    EXPECT_EQ(seat(table, 1)->text(), other + QStringLiteral(" : 0"));
    EXPECT_FALSE(seat(table, 1)->isEnabled());
    EXPECT_TRUE(seat(table, 2)->isEnabled());
    EXPECT_EQ(tourTable(*form).state(), TourState::Idle);
}

// The server goes away while a seat is held: within the time-outs every seat says "Server Off",
// the hold goes, the window may close; when the server is back the tables are offered again.
TEST_F(TourLobbyTest, TheServerOffReleasesTheSeatAndRecovers)
{
    const int table = freeTable();
    ASSERT_GT(table, 0);
    QTest::mouseClick(seat(table, 1), Qt::LeftButton);
    ASSERT_EQ(form->tourLobby().LobbyTable, table);
    server.kill();
    QElapsedTimer clock;
    clock.start();
    lobby->Timer1Timer();
    const platform::HttpTimeouts& t = form->webServices().Timeouts;
    EXPECT_LE(clock.elapsed(), 4 * qint64(t.totalMs)) << "each request keeps to its time-outs";
    for (int n = 1; n <= 10; ++n)
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(seat(n, s)->text(), QStringLiteral("Server Off"));
            EXPECT_FALSE(seat(n, s)->isEnabled());
        }
    EXPECT_EQ(lobby->Image3->toolTip(), QStringLiteral("Server Off"));
    EXPECT_EQ(lobby->LabelWe->text(), QStringLiteral("No Connect"));
    EXPECT_EQ(form->tourLobby().LobbyTable, 0);
    EXPECT_FALSE(tourTable(*form).link().isOpen());
    EXPECT_TRUE(lobby->ButtonOk->isEnabled());

    server.restart();
    form->webServices().LobbyUrl = server.url("/lobby");
    lobby->Timer1Timer();
    EXPECT_EQ(lobby->Image3->toolTip(), QStringLiteral("Server On"));
    EXPECT_EQ(lobby->LabelWe->text(), QStringLiteral("Welcome to the club tournament!"));
    // The clear could not reach the stopped service: the seat shows the player until it is freed.
    EXPECT_EQ(seat(table, 1)->text(), form->tourLobby().OwnSeat.Nick + QStringLiteral(" : 0"));
    const int other = table == 10 ? 9 : 10;
    EXPECT_EQ(seat(other, 1)->text(), QStringLiteral("Take the place of"));
    EXPECT_TRUE(seat(other, 1)->isEnabled());
}

// The developer nick types the table server's address; a refused connection is reported within a
// second and the seat is given back on the service.
TEST_F(TourLobbyTest, ABrokenTableConnectionReleasesTheSeat)
{
    form->webServices().DeveloperNick = form->account().User.Nick;
    lobby->hide();
    lobby->show();
    ASSERT_TRUE(lobby->Edit1->isVisible());
    EXPECT_EQ(lobby->Edit1->text(), QStringLiteral("127.0.0.1"));
    // The table's port is the lobby's; nothing listens there at the typed address.
    lobby->Edit1->setText(QStringLiteral("127.0.0.2"));
    const int table = freeTable();
    ASSERT_GT(table, 0);
    QTest::mouseClick(seat(table, 1), Qt::LeftButton);
    ASSERT_EQ(form->tourLobby().LobbyTable, table);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tourTable(*form).netError(); }, WaitBoundMs));
    lobby->Timer2Timer();
    EXPECT_EQ(notices, QStringList{QStringLiteral("Server connection error!")});
    EXPECT_EQ(form->tourLobby().LobbyTable, 0);
    EXPECT_EQ(seat(table, 1)->text(), QStringLiteral("Take the place of")) << "cleared on the service";
    lobby->Timer2Timer();
    EXPECT_EQ(notices.size(), 1) << "one report a failure";
}

// Three players sit down at a table; the window's player takes seat 4 from the lobby. The fourth
// connect starts the match: the first deal closes the lobby and the seat is the match's.
TEST_F(TourLobbyTest, TheFourthSeatStartsTheMatchAndClosesTheLobby)
{
    const int table = freeTable();
    ASSERT_GT(table, 0);
    std::array<std::unique_ptr<ScriptedSeat>, 3> others;
    for (int s = 1; s <= 3; ++s)
        seatSomeone(table, s, servertest::uniqueNick("sc"));
    lobby->Timer1Timer();
    ASSERT_TRUE(seat(table, 4)->isEnabled());
    const int port = server.tableBase() + table;
    for (int s = 1; s <= 3; ++s) {
        others[std::size_t(s - 1)] = std::make_unique<ScriptedSeat>(port, s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return others[std::size_t(s - 1)]->connected(); }, WaitBoundMs));
    }
    QTest::mouseClick(seat(table, 4), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lobby->isVisible(); }, WaitBoundMs));
    EXPECT_EQ(lobby->result(), QDialog::Accepted);
    EXPECT_EQ(form->session().flow().TourGame, 1);
    EXPECT_EQ(form->session().flow().TourSeat, 4);
    EXPECT_EQ(form->tourLobby().LobbyTable, 0) << "the deal takes the seat from the lobby";
}

// The rankings of the lobby: the World Top Ten of the tournament in the picture look when the
// program has one, the tournament Top Ten otherwise.
TEST_F(TourLobbyTest, TheTopButtonOpensTheRankingsOfTheLook)
{
    QStringList opened;
    services().net.ShowTournamentWorldTopTen = [&opened](QWidget*) { opened << QStringLiteral("world"); };
    m_state.SkinnedDialogs = true;
    lobby->ButtonTopClick();
    EXPECT_EQ(opened, QStringList{QStringLiteral("world")});
}

// The Top Ten keeps the ranking chosen for the next opening, and draws it at once.
TEST_F(TourLobbyTest, TheTopTenKeepsTheChosenRanking)
{
    {
        TFormTourTop10 top(m_state, form->webServices(), form->tourLobby(), form->tourTopKind(), lobby.get());
        top.show();
        EXPECT_EQ(top.windowTitle(), QStringLiteral("Tournament Top Ten"));
        EXPECT_TRUE(top.RGItems->button(0)->isChecked());
        EXPECT_EQ(top.RGItems->button(1)->text(), QStringLiteral("Rating"));
        const QImage before = top.Image2->canvas().copy();
        server.kill();
        top.RGItems->button(1)->click();
        EXPECT_EQ(form->tourTopKind(), 1);
        EXPECT_NE(top.Image2->canvas(), before) << "redrawn: no connection now";
    }
    TFormTourTop10 again(m_state, form->webServices(), form->tourLobby(), form->tourTopKind(), lobby.get());
    again.show();
    EXPECT_TRUE(again.RGItems->button(1)->isChecked());
}

} // namespace
