// bridge-tourtable-shot: the real main window at a tournament table of the club server that
// BRIDGE_SERVER_URL names, the window's player at seat 1 and three scripted players at the other
// seats: the auction opened, the move countdown running for the first to call, and chat lines of
// two players.
//   bridge-tourtable-shot [output folder] [language 0/1] [window size 1..5] [skinned 0/1]
// Run under the offscreen platform, beside a running bridge-server.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "app/form1.h"
#include "app/gameflow.h"
#include "app/gametimer.h"
#include "app/installservices.h"
#include "app/services.h"
#include "app/tourtable.h"
#include "app/windowsize.h"
#include "netplay/messagesplitter.h"
#include "online/lobbyclient.h"
#include "shared/qorcardsbutton.h"
#include "shared/state.h"
#include "shotfile.h"
#include "tableplay/tourseat.h"
#include "view/tableview.h"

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
    QDir().mkpath(folder);
    QTemporaryDir home;
    qputenv("BRIDGE_HOME", (home.path() + QStringLiteral("/bridge")).toUtf8());
    screenSize() = [] { return QSize(1920, 1200); };

    TForm1 form;
    app::InstallServices(form);
    app::InstallTourTable(form);
    form.Timer1->setManual(true);
    form.show();
    for (int i = 0; i < 200 && !form.startupDone(); ++i)
        QCoreApplication::processEvents();
    shared().Language = russian ? 1 : 0;
    shared().SkinnedDialogs = skinned;
    shared().WindowSizeMode = static_cast<std::uint8_t>(size);
    ApplyWindowSize(form);
    form.Image1Click();
    app::TourTable& tour = app::tourTable(form);
    tour.countdownTimer().setManual(true);

    // A free table, its four seats taken in the lobby.
    online::WebClient& client = online::sharedWebClient();
    const online::TablesResult tables = online::ReadTables(client, online::lobbyAddress(), 43);
    int table = 10;
    while (table > 1 && !tables.tables[std::size_t(table - 1)].seats[0].free())
        --table;
    const char* const nicks[] = {"Ann_Solberg", "Ivan_Petrov", "Lucie", "Kenji"};
    for (int seat = 1; seat <= 4; ++seat) {
        online::TQorClient c;
        c.Nick = QString::fromLatin1(nicks[seat - 1]);
        online::ClientOn(client, online::lobbyAddress(), 43, 4, online::SeatCan::Take, seat, c, table);
    }
    const QString host = tables.tables[0].IP;
    const int port = tables.tables[0].Port - 1 + table;
    std::vector<std::unique_ptr<ScriptedSeat>> others;
    for (int seat = 2; seat <= 4; ++seat) {
        others.push_back(std::make_unique<ScriptedSeat>(host, port, seat));
        waitFor([&] { return others.back()->connected(); }, WaitMs);
    }
    tour.open(host, port, 1, table);
    if (!waitFor([] { return app::flow().TourGame != 0; }, WaitMs)) {
        std::printf("no deal came from the table server\n");
        return 1;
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
    QCoreApplication::processEvents();
    const QString file = QDir(folder).filePath(QStringLiteral("tourtable-%1-%2%3.png")
                                                   .arg(form.width())
                                                   .arg(russian ? "ru" : "en")
                                                   .arg(skinned ? "-skinned" : ""));
    return saveShot(form, file) ? 0 : 1;
}
