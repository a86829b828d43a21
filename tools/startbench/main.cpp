// bridge-startbench: how long a first start takes until its title is really on the screen, while
// the club's server accepts connections and never answers, and with no server at all. Each run
// starts the real program on a virtual X screen of its own (Xvfb) with a fresh program folder
// and grabs the screen until half a window's worth of it is no longer black; the last line is the median
// of the runs against the silent server.
//   bridge-startbench [runs] [program]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "xscreen.h"

namespace {

constexpr QSize ScreenSize(1280, 1024);
// Lit when half the pixels of the smallest window are, wherever it stands.
constexpr double WindowShare = 760.0 * 500.0 / 2 / (ScreenSize.width() * ScreenSize.height());

// Accepts every connection and keeps it open without a byte of reply.
class SilentServer : public QTcpServer
{
  public:
    SilentServer()
    {
        QObject::connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                socket->setParent(this);
        });
    }
};

// A loopback port with nobody listening on it.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Grabs until the middle of the screen is lit (true) or dark (false); the milliseconds, or -1.
qint64 waitForScreen(const XScreen& screen, bool lit, const QElapsedTimer& clock, QProcess* program)
{
    while (clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if ((LitShare(screen.grab(), QRect(QPoint(0, 0), ScreenSize)) > WindowShare) == lit)
            return clock.elapsed();
        if (program && program->state() == QProcess::NotRunning) return -1;
        QThread::msleep(5);
    }
    return -1;
}

// The milliseconds until the program's title is on the screen, or -1.
qint64 timeFirstPicture(const XScreen& screen, const QString& program, const QString& serverUrl)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("BRIDGE_HOME"), home.path() + QStringLiteral("/bridge"));
    env.insert(QStringLiteral("BRIDGE_SERVER_URL"), serverUrl);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    const qint64 ms = waitForScreen(screen, true, clock, &process);
    process.kill();
    process.waitForFinished();
    // The next run starts on a dark screen again.
    QElapsedTimer gone;
    gone.start();
    waitForScreen(screen, false, gone, nullptr);
    return ms;
}

qint64 median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    XScreen screen(ScreenSize);
    if (screen.display().isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start (apt-get install xvfb)\n");
        return 1;
    }
    screen.connect(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int runs = std::max(1, args.value(1, QStringLiteral("3")).toInt());
    const QString program = args.value(2, QStringLiteral(BRIDGE_PROGRAM));
    SilentServer silent;
    if (!silent.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "cannot listen on the loopback\n");
        return 1;
    }
    const struct
    {
        const char* what;
        QString url;
    } servers[] = {
        {"no server", QStringLiteral("http://127.0.0.1:%1").arg(closedPort())},
        {"silent server", QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())},
    };
    qint64 last = -1;
    for (const auto& server : servers) {
        std::vector<qint64> times;
        for (int run = 1; run <= runs; ++run) {
            const qint64 ms = timeFirstPicture(screen, program, server.url);
            if (ms < 0) {
                std::fprintf(stderr, "%s, run %d: no title on the screen\n", server.what, run);
                return 1;
            }
            std::printf("%s, run %d: %lld ms\n", server.what, run, static_cast<long long>(ms));
            times.push_back(ms);
        }
        last = median(times);
        std::printf("%s: title ms: %lld\n", server.what, static_cast<long long>(last));
    }
    std::printf("title ms: %lld\n", static_cast<long long>(last));
    return 0;
}
