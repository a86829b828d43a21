// bridge-tourtable-shot: the real main window at a tournament table of the club server that
// BRIDGE_SERVER_URL names, the window's player at one seat and three scripted players at the
// others. At seat 1: the auction opened, the move countdown running for the first to call, and
// chat lines of two players. At seat 2: the window passes until seat 1 closes the auction, and
// the picture shows the play begun, with no bidding box left over the cards.
//   bridge-tourtable-shot [output folder] [language 0/1] [window size 1..5] [skinned 0/1] [seat 1/2]
// Run under the offscreen platform, beside a running bridge-server that lets one address hold the
// four seats (--seats-per-address 4).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "app/gametimer.h"
#include "app/installservices.h"
#include "app/mainwindow.h"
#include "app/tourtable.h"
#include "app/windowsize.h"
#include "engine/dealstate.h"
#include "engine/seatcontrol.h"
#include "look/qorcardsbutton.h"
#include "netplay/messagesplitter.h"
#include "online/accountclient.h"
#include "online/lobbyclient.h"
#include "shotfile.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "tableplay/tourseat.h"
#include "view/tableview.h"
#include "windows/auction/biddingbox.h"

namespace {

constexpr int WaitMs = 20000;

// A seat played from its own socket by the plain player of the table tools.
class ScriptedSeat : public QObject
{
  public:
    ScriptedSeat(const QString& host, int port, int seat) : m_player(seat)
    {
        connect(&m_socket, &QTcpSocket::connected, this, [this] { send(m_player.connect()); });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
            for (const QByteArray& bytes : m_splitter.feed(m_socket.readAll()))
                if (const auto frame = netplay::parseTourFrame(bytes))
                    for (const netplay::TourMessage& m : m_player.receive(*frame))
                        send(m);
        });
        m_socket.connectToHost(host, quint16(port));
    }
    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void send(const netplay::TourMessage& m)
    {
        m_socket.write(netplay::buildTourFrame({m, m_player.seat()}));
    }

  private:
    tableplay::TourSeat m_player;
    QTcpSocket m_socket;
    netplay::TourSplitter m_splitter;
};

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool russian = argc > 2 && argv[2][0] == '1';
    const int size = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 5) : 1;
    const bool skinned = argc > 4 && argv[4][0] == '1';
    const int own = argc > 5 && argv[5][0] == '2' ? 2 : 1;
    QDir().mkpath(folder);
    QTemporaryDir home;
    qputenv("BRIDGE_HOME", (home.path() + QStringLiteral("/bridge")).toUtf8());
    screenSize() = [] { return QSize(1920, 1200); };

    SharedState state;
    TForm1 form(state);
    // The services install the tournament table too; a second one would take the frames sent.
    app::InstallServices(form);
    form.Timer1->setManual(true);
    form.show();
    for (int i = 0; i < 200 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    state.Language = russian ? 1 : 0;
    state.SkinnedDialogs = skinned;
    state.WindowSizeMode = static_cast<std::uint8_t>(size);
    ApplyWindowSize(form);
    form.Image1Click();
    app::TourTable& tour = app::tourTable(form);
    tour.countdownTimer().setManual(true);

    // A free table, its four seats taken in the lobby.
    online::WebClient& client = online::sharedWebClient();
    const online::TablesResult tables = online::ReadTables(client, form.webServices().LobbyUrl, 43);
    int table = 10;
    while (table > 1 && !tables.tables[std::size_t(table - 1)].seats[0].free())
        --table;
    const char* const nicks[] = {"Ann_Solberg", "Ivan_Petrov", "Lucie", "Kenji"};
    for (int seat = 1; seat <= 4; ++seat) {
        // Taking a seat needs an account's password: each seat's member is made first.
        online::TQorUser u;
        u.Nick = QString::fromLatin1(nicks[seat - 1]);
        u.Pw = QStringLiteral("secret1");
        u.City = QStringLiteral("Tromso");
        u.Country2 = QStringLiteral("1-035");
        u.Sex = QLatin1Char('M');
        online::UserCreate(client, online::accountAddress(state.AccountAddress), u);
        online::TQorClient c;
        c.Nick = u.Nick;
        online::ClientOn(client, form.webServices().LobbyUrl, 43, 4, online::SeatCan::Take, seat, c, table,
                         u.Pw);
    }
    const QString host = tables.tables[0].IP;
    const int port = tables.tables[0].Port - 1 + table;
    std::vector<std::unique_ptr<ScriptedSeat>> others;
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat == own) continue;
        others.push_back(std::make_unique<ScriptedSeat>(host, port, seat));
        waitFor([&] { return others.back()->connected(); }, WaitMs);
    }
    tour.open(host, port, own, table);
    if (!waitFor([&form] { return form.session().flow().TourGame != 0; }, WaitMs)) {
        std::printf("no deal came from the table server\n");
        return 1;
    }
    if (own == 2) {
        // Passes from the bidding box until the first lead is down or the window is to lead.
        const engine::DealState& d = form.session().deal();
        const bool played = waitFor(
            [&] {
                if (auto* box = form.findChild<TFormTorg*>();
                    box && box->isVisible() && LocalCallsNow(form.session().seating(), d))
                    box->plainSet().pass->click();
                form.Timer1->tick();
                const engine::Position p = engine::playingPosition(d.GamePhase);
                return p != engine::Position::None &&
                       (d.NextTrickSlot >= 2 || form.session().localPlaysNow(p));
            },
            WaitMs);
        if (!played) {
            std::printf("the play did not begin\n");
            return 1;
        }
        const QString file = QDir(folder).filePath(QStringLiteral("tourtable-seat2-%1-%2%3.png")
                                                       .arg(form.width())
                                                       .arg(russian ? "ru" : "en")
                                                       .arg(skinned ? "-skinned" : ""));
        return saveShot(form, file) ? 0 : 1;
    }
    form.table->Button7->click(); // "To Begin": the auction opens
    for (int i = 0; i < 5; ++i) {
        tour.countdownTimer().tick();
        QCoreApplication::processEvents();
    }
    others[1]->send(
        netplay::TourChat{russian ? QStringLiteral("Всем удачи!") : QStringLiteral("Good luck all!")});
    waitFor([] { return false; }, 300);
    form.table->AddMemoLine(4, russian ? QStringLiteral("sСпасибо!") : QStringLiteral("sThanks!"));
    // The countdown of whoever is to call now, a few seconds down.
    for (int i = 0; i < 3; ++i)
        tour.countdownTimer().tick();
    QCoreApplication::processEvents();
    const QString file = QDir(folder).filePath(QStringLiteral("tourtable-%1-%2%3.png")
                                                   .arg(form.width())
                                                   .arg(russian ? "ru" : "en")
                                                   .arg(skinned ? "-skinned" : ""));
    return saveShot(form, file) ? 0 : 1;
}
