#pragma once
// The command line of bridge-server; every option has a default, so that a bare start works.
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
    QString addonsDir;   // empty: dataDir/addons
    QString musicDir;    // empty: dataDir/musik
    // Workers waiting for the database (a write's turn on SQLite) hold their threads: enough of
    // them that reads go on meanwhile.
    int threads = 32;
    qint64 startBalance = 100; // Qors of a new account
    // Both set: HTTPS with this certificate chain and private key (PEM files); both empty: HTTP.
    QString tlsCertFile;
    QString tlsKeyFile;
    // The key the game's service addresses are scrambled under on the configuration page; the
    // game's own setting of the same name must hold the same value.
    quint16 addressKey = 0x5A17;
    bool help = false;
};

// Nothing, with the reason in error, for an unknown option or a bad value.
std::optional<Options> parseOptions(const QStringList& arguments, QString* error);
QString helpText();

} // namespace server
