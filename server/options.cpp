#include "options.h"

namespace server {
namespace {

std::optional<int> number(const QString& text, int min, int max)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < min || n > max) return std::nullopt;
    return n;
}

} // namespace

std::optional<Options> parseOptions(const QStringList& arguments, QString* error)
{
    Options o;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            o.help = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            *error = name + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        const QString value = arguments[++i];
        std::optional<int> n;
        if (name == QLatin1String("--data")) {
            o.dataDir = value;
        } else if (name == QLatin1String("--listen")) {
            o.listenAddress = value;
        } else if (name == QLatin1String("--database")) {
            if (!value.startsWith(QLatin1String("postgresql://"))) {
                *error = QStringLiteral("--database takes a postgresql:// address");
                return std::nullopt;
            }
            o.databaseUrl = value;
        } else if (name == QLatin1String("--addons")) {
            o.addonsDir = value;
        } else if (name == QLatin1String("--music")) {
            o.musicDir = value;
        } else if (name == QLatin1String("--tls-cert")) {
            o.tlsCertFile = value;
        } else if (name == QLatin1String("--tls-key")) {
            o.tlsKeyFile = value;
        } else if (name == QLatin1String("--http-port") && (n = number(value, 0, 65535))) {
            o.httpPort = *n;
        } else if (name == QLatin1String("--table-port") && (n = number(value, 0, 65525))) {
            o.tablePort = *n;
        } else if (name == QLatin1String("--table-seed") && value.toULongLong() != 0) {
            o.tableSeed = value.toULongLong();
        } else if (name == QLatin1String("--threads") && (n = number(value, 1, 256))) {
            o.threads = *n;
        } else if (name == QLatin1String("--address-key") && (n = number(value, 0, 65535))) {
            o.addressKey = quint16(*n);
        } else if (name == QLatin1String("--start-balance") && (n = number(value, 0, 1000000))) {
            o.startBalance = *n;
        } else {
            *error = QStringLiteral("unknown option or bad value: ") + name + u' ' + value;
            return std::nullopt;
        }
    }
    if (o.tlsCertFile.isEmpty() != o.tlsKeyFile.isEmpty()) {
        *error = QStringLiteral("--tls-cert and --tls-key go together");
        return std::nullopt;
    }
    if (o.addonsDir.isEmpty()) o.addonsDir = o.dataDir + QStringLiteral("/addons");
    if (o.musicDir.isEmpty()) o.musicDir = o.dataDir + QStringLiteral("/musik");
    return o;
}

QString helpText()
{
    return QStringLiteral(
        "Usage: bridge-server [options]\n"
        "The club's web services of the bridge game.\n\n"
        "  --data DIR            data folder: SQLite database, photos, adverts.txt (bridge-server-data)\n"
        "  --http-port P         port of the web services; 0 takes a free one (8080)\n"
        "  --table-port Q        table n of the tournament is at Q + n; 0 takes ten free ports (8100)\n"
        "  --table-seed N        the tables deal from this seed (1 or more), not a random one\n"
        "  --listen ADDRESS      address to listen on (127.0.0.1)\n"
        "  --database URL        postgresql://user:password@host:port/database instead of SQLite\n"
        "  --addons DIR          folder of the add-on files (DIR/addons of --data)\n"
        "  --music DIR           folder of the music player's tracks (DIR/musik of --data)\n"
        "  --threads N           worker threads, each with its own database connection (32)\n"
        "  --start-balance N     Qors of a new account (100)\n"
        "  --address-key N       key of the scrambled service addresses on /config (23063)\n"
        "  --tls-cert FILE       serve HTTPS: the PEM certificate chain (with --tls-key)\n"
        "  --tls-key FILE        serve HTTPS: the PEM private key (with --tls-cert)\n"
        "  --help                this text\n");
}

} // namespace server
