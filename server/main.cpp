// bridge-server: the club's web services and the tournament table server of the bridge game.
#include "descriptors.h"
#include "options.h"
#include "publicaddress.h"
#include "storage.h"
#include "tablethread.h"
#include "webserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <optional>
#include <pthread.h>
#include <thread>

namespace {

// SIGTERM and SIGINT are blocked in every thread and taken by one waiting thread, which stops
// the server; the requests in flight still get their replies.
sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

// The first line of the password file, without its line end; nothing when it cannot be read.
std::optional<QString> readPasswordFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace

int main(int argc, char** argv)
{
    const sigset_t stopSet = stopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSet, nullptr);
    QCoreApplication app(argc, argv);

    QString error;
    const auto options = server::parseOptions(QCoreApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "bridge-server: %s\n%s", qPrintable(error), qPrintable(server::helpText()));
        return 2;
    }
    if (options->help) {
        std::fputs(qPrintable(server::helpText()), stdout);
        return 0;
    }

    const int descriptors = server::raiseDescriptorLimit();
    const server::DescriptorBudget budget = server::descriptorBudget(descriptors, options->threads);

    server::StorageTarget target{options->databaseUrl, {}};
    if (!options->databasePasswordFile.isEmpty()) {
        const auto password = readPasswordFile(options->databasePasswordFile);
        if (!password) {
            std::fprintf(stderr, "bridge-server: cannot read %s\n",
                         qPrintable(options->databasePasswordFile));
            return 1;
        }
        target.password = *password;
    }
    if (target.databaseUrl.isEmpty()) {
        if (!QDir().mkpath(options->dataDir)) {
            std::fprintf(stderr, "bridge-server: cannot create %s\n", qPrintable(options->dataDir));
            return 1;
        }
        target.sqliteFile = QDir(options->dataDir).filePath(QStringLiteral("bridge.sqlite"));
    }
    const auto storage = server::Storage::open(target, &error);
    if (!storage) {
        std::fprintf(stderr, "bridge-server: database: %s\n", qPrintable(error));
        return 1;
    }

    // The tables listen first, so that the lobby tells the ports they really took; a lobby whose
    // tables run in another process names that one's.
    server::TableThread tables({QHostAddress(options->listenAddress), options->tablePort, options->tableSeed,
                                options->connectionsPerAddress, budget.tables, options->moveClockMs,
                                server::fixedTableHost(*options), options->seatLeaseSeconds * 1000},
                               *storage);
    server::Options running = *options;
    int ownTables = 0;
    if (options->tables) {
        ownTables = tables.begin();
        if (ownTables < 0) {
            std::fprintf(stderr, "bridge-server: cannot listen for the tables on %s:%d\n",
                         qPrintable(options->listenAddress), options->tablePort);
            return 1;
        }
    }
    running.tablePort = options->tablesAtPort != 0 ? options->tablesAtPort : ownTables;
    const bool lobbyHasTables = options->tables || options->tablesAtPort != 0;

    server::WebServer web(running, *storage, lobbyHasTables, budget.http);
    const int port = web.bind();
    if (port < 0) {
        std::fprintf(stderr, "bridge-server: cannot listen on %s:%d\n", qPrintable(options->listenAddress),
                     options->httpPort);
        return 1;
    }
    std::thread stopper([&web, stopSet] {
        int signal = 0;
        sigwait(&stopSet, &signal);
        web.stop();
    });
    std::printf("listening http=%d tables=%d\n", port, ownTables);
    std::fflush(stdout);
    const bool served = web.serve();
    // serve() also ends when listening fails; wake the waiting thread then.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    tables.end();
    return served ? 0 : 1;
}
