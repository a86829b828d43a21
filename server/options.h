#pragma once
// The command line of bridge-server; every option has a default, so that a bare start works.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace server {

struct Options
{
    QString dataDir = QStringLiteral("bridge-server-data");
    int httpPort = 8080;  // 0 takes any free port (the "listening" line tells which)
    int tablePort = 8100; // table n of the tournament listens on tablePort + n; 0 takes free ones
    std::optional<std::uint64_t> tableSeed; // for tests: the same deals on every run
    QString listenAddress = QStringLiteral("127.0.0.1");
    QString databaseUrl; // postgresql://…; empty for SQLite under dataDir
    // A file whose first line is the PostgreSQL password, kept off the command line; without it
    // the password comes from the address, else from PGPASSWORD.
    QString databasePasswordFile;
    QString addonsDir; // empty: dataDir/addons
    QString musicDir;  // empty: dataDir/musik
    // Workers waiting for the database (a write's turn on SQLite) hold their threads: enough of
    // them that reads go on meanwhile.
    int threads = 32;
    qint64 startBalance = 100; // Qors of a new account
    // Connections one peer address may hold at once, on the web port and on the table ports each.
    int connectionsPerAddress = 64;
    // From a request's first byte to its whole body: a client slower than this is cut off.
    int requestSeconds = 10;
    // The game key of each game's account record and the id of its score table: a completed
    // rated cycle goes to the rated table, that id + 300.
    QHash<QString, int> ratedGames{{QStringLiteral("crdbr4"), 43}};
    // Seats of one table that players from one address may hold (a club behind one address).
    int seatsPerAddress = 1;
    // The move clock of the tables: the game's 26 seconds and a margin for the network.
    int moveClockMs = 31000;
    // A table's lease: a table process that stops renewing it (it died) frees its seats after it.
    int seatLeaseSeconds = 45;
    // Both set: HTTPS with this certificate chain and private key (PEM files); both empty: HTTP.
    QString tlsCertFile;
    QString tlsKeyFile;
    // The key the game's service addresses are scrambled under on the configuration page; the
    // game's own setting of the same name must hold the same value.
    quint16 addressKey = 0x5A17;
    // What the server tells its clients, never a listen address: the base of the configuration
    // page's addresses (empty: the address each request came to), and the tables the lobby names
    // (empty host: the public address's host, else the listen address, else the request's host;
    // port 0: this process's own tables).
    QString publicUrl;
    QString tableHost;
    int tablesAtPort = 0;
    // Whether this process runs the tournament tables (the web services always run).
    bool tables = true;
    // Addresses of a TLS-ending balancer whose X-Forwarded-Proto header says how the request came.
    QStringList trustedProxies;
    bool help = false;
};

// Nothing, with the reason in error, for an unknown option or a bad value.
std::optional<Options> parseOptions(const QStringList& arguments, QString* error);
QString helpText();

} // namespace server
