// bridge-startbench: how long a first start takes to show the title while the club's server
// accepts connections and never answers. Each run starts the real program offscreen with a fresh
// program folder against a loopback listener of its own and times the program's report of the
// first title frame; the last line is the median of the runs.
//   bridge-startbench [runs] [program]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Accepts every connection and keeps it open without a byte of reply.
class SilentServer : public QTcpServer
{
  public:
    SilentServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                socket->setParent(this);
        });
    }
};

// The milliseconds until the program reports its title, or -1 when it ends first.
qint64 timeTitle(const QString& program, quint16 port)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BRIDGE_HOME"), home.path() + QStringLiteral("/bridge"));
    env.insert(QStringLiteral("BRIDGE_SERVER_URL"), QStringLiteral("http://127.0.0.1:%1").arg(port));
    env.insert(QStringLiteral("BRIDGE_REPORT_TITLE"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    qint64 ms = -1;
    QByteArray output;
    while (ms < 0 && process.waitForReadyRead(60000)) {
        output += process.readAllStandardOutput();
        if (output.contains("title drawn")) ms = clock.elapsed();
    }
    process.kill();
    process.waitForFinished();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int runs = std::max(1, args.value(1, QStringLiteral("3")).toInt());
    const QString program = args.value(2, QStringLiteral(BRIDGE_PROGRAM));
    SilentServer server;
    if (!server.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "cannot listen on the loopback\n");
        return 1;
    }
    std::vector<qint64> times;
    for (int run = 1; run <= runs; ++run) {
        const qint64 ms = timeTitle(program, server.serverPort());
        if (ms < 0) {
            std::fprintf(stderr, "run %d: the program ended without a title\n", run);
            return 1;
        }
        std::printf("run %d: %lld ms\n", run, static_cast<long long>(ms));
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("title ms: %lld\n", static_cast<long long>(times[times.size() / 2]));
    return 0;
}
