/*
 * Turns the command line into an Options value, starting from the defaults and overwriting fields
 * option by option. parseOptions takes names and values in turn; a value that a helper refuses
 * makes its branch fail and ends in the same error as an unknown name. Checks and defaults that
 * depend on several options wait until the loop is done, since options may come in any order.
 */
#include "options.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>
#include <limits>

namespace server {
namespace {

// Both bounds are inclusive, and text that is no whole int gives nothing: with 1 to 256, "256"
// passes while "257", "0" and "12x" do not.
std::optional<int> number(const QString& text, int min, int max)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < min || n > max) return std::nullopt;
    return n;
}

// Checks characters and length, not whether the name resolves. A colon is refused, so neither an
// IPv6 literal nor a host with its port passes.
bool hostOk(const QString& host)
{
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.-]{1,253}$"));
    return plainHost.match(host).hasMatch();
}

// A port is allowed, but a path beyond a lone slash, a query or a user name is refused, since the
// result serves as the base of other addresses.
bool publicUrlOk(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    return u.isValid() && (u.scheme() == u"http" || u.scheme() == u"https") && hostOk(u.host()) &&
           (u.path().isEmpty() || u.path() == u"/") && !u.hasQuery() && u.userInfo().isEmpty();
}

// HOST:PORT of the table server the lobby names; table n at PORT + n.
bool tablesAt(const QString& value, Options& o)
{
    // The last colon splits host from port; colon > 0 refuses both a missing colon (-1) and an
    // empty host (0). The port stops at 65525 so that ten tables still fit: 65525 + 10 = 65535.
    const qsizetype colon = value.lastIndexOf(u':');
    const std::optional<int> port = colon > 0 ? number(value.mid(colon + 1), 1, 65525) : std::nullopt;
    // Nothing is written to o before both parts have passed. On success the host replaces one
    // given earlier by --table-host, and a later --table-host replaces it in turn.
    if (!port || !hostOk(value.left(colon))) return false;
    o.tableHost = value.left(colon);
    o.tablesAtPort = *port;
    return true;
}

// "KEY=ID": a game key of 1 to 16 lower-case letters and digits, a score table id of 0 to 99.
std::optional<std::pair<QString, int>> ratedGameOf(const QString& text)
{
    const qsizetype eq = text.indexOf(u'=');
    // eq is also the key's length, so this test refuses a missing sign (-1), an empty key (0) and
    // a key over 16 characters. "crdbr4=43" has eq 6 and gives crdbr4 and 43.
    if (eq < 1 || eq > 16) return std::nullopt;
    const QString key = text.left(eq);
    for (QChar c : key)
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) return std::nullopt;
    // The id stays below 100 because the rated tables span 100 ids from 300: 43 goes to 343, 99 to
    // 399.
    const auto id = number(text.mid(eq + 1), 0, 99);
    if (!id) return std::nullopt;
    return std::pair{key, *id};
}

} // namespace

std::optional<Options> parseOptions(const QStringList& arguments, QString* error)
{
    Options o;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            // Help takes no value and does not end the parsing, so a bad option after it still
            // makes the whole call fail.
            o.help = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            *error = name + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        // Steps past the value, so the loop's own ++i lands on the next name. A value is taken
        // even when it looks like an option: "--data --help" names a folder.
        const QString value = arguments[++i];
        // Set inside the conditions below: number runs only once the name has matched, and a value
        // out of range makes the condition false, which leads to the last else.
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
        } else if (name == QLatin1String("--database-password-file")) {
            o.databasePasswordFile = value;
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
            // toULongLong gives 0 for unreadable text as well, so the one test refuses both that
            // and a seed of 0.
            o.tableSeed = value.toULongLong();
        } else if (name == QLatin1String("--threads") && (n = number(value, 1, 256))) {
            o.threads = *n;
        } else if (name == QLatin1String("--connections-per-address") && (n = number(value, 1, 1000000))) {
            o.connectionsPerAddress = *n;
        } else if (name == QLatin1String("--request-seconds") && (n = number(value, 1, 3600))) {
            o.requestSeconds = *n;
        } else if (name == QLatin1String("--public-url") && publicUrlOk(value)) {
            o.publicUrl = value.endsWith(u'/') ? value.chopped(1) : value;
        } else if (name == QLatin1String("--table-host") && hostOk(value)) {
            o.tableHost = value;
        } else if (name == QLatin1String("--tables-at") && tablesAt(value, o)) {
        } else if (name == QLatin1String("--tables") && (value == u"on" || value == u"off")) {
            o.tables = value == u"on";
        } else if (name == QLatin1String("--trusted-proxy") && !QHostAddress(value).isNull()) {
            // May be given several times. The address is kept in QHostAddress's own spelling
            // because requestScheme compares it as text.
            o.trustedProxies.append(QHostAddress(value).toString());
        } else if (name == QLatin1String("--address-key") && (n = number(value, 0, 65535))) {
            o.addressKey = quint16(*n);
        } else if (name == QLatin1String("--rated-game") && ratedGameOf(value)) {
            // A key given again replaces its id, the default crdbr4 included; a new key is added
            // beside it.
            o.ratedGames.insert(ratedGameOf(value)->first, ratedGameOf(value)->second);
        } else if (name == QLatin1String("--seats-per-address") && (n = number(value, 1, 4))) {
            o.seatsPerAddress = *n;
        } else if (name == QLatin1String("--move-clock-ms") && (n = number(value, 100, 600000))) {
            o.moveClockMs = *n;
        } else if (name == QLatin1String("--seat-lease-seconds") && (n = number(value, 1, 3600))) {
            o.seatLeaseSeconds = *n;
        } else if (name == QLatin1String("--start-balance") &&
                   (n = number(value, 0, std::numeric_limits<qint32>::max()))) {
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
    // Must follow the loop, as --data may come last: with "--data club" and no --addons the folder
    // is club/addons.
    if (o.addonsDir.isEmpty()) o.addonsDir = o.dataDir + QStringLiteral("/addons");
    if (o.musicDir.isEmpty()) o.musicDir = o.dataDir + QStringLiteral("/musik");
    return o;
}

QString helpText()
{
    // The defaults in brackets are typed by hand, not read from Options: a default changed there
    // must be changed here too.
    return QStringLiteral(
        "Usage: bridge-server [options]\n"
        "The club's web services of the bridge game.\n\n"
        "  --data DIR            data folder: SQLite database, photos, adverts.txt (bridge-server-data)\n"
        "  --http-port P         port of the web services; 0 takes a free one (8080)\n"
        "  --table-port Q        table n of the tournament is at Q + n; 0 takes ten free ports (8100)\n"
        "  --table-seed N        the tables deal from this seed (1 or more), not a random one\n"
        "  --listen ADDRESS      address to listen on (127.0.0.1)\n"
        "  --database URL        postgresql://user@host:port/database instead of SQLite\n"
        "  --database-password-file FILE\n"
        "                        the PostgreSQL password from the first line of FILE (else PGPASSWORD)\n"
        "  --addons DIR          folder of the add-on files (DIR/addons of --data)\n"
        "  --music DIR           folder of the music player's tracks (DIR/musik of --data)\n"
        "  --threads N           worker threads, each with its own database connection (32)\n"
        "  --start-balance N     Qors of a new account (100)\n"
        "  --connections-per-address N\n"
        "                        connections one address may hold, web and tables each (64)\n"
        "  --request-seconds N   time for a whole request, headers and body (10)\n"
        "  --rated-game KEY=ID   the game of account key KEY has score table ID (0-99); its\n"
        "                        rated cycles go to table ID + 300 (crdbr4=43)\n"
        "  --seats-per-address N seats of one table that one address may hold (1)\n"
        "  --move-clock-ms N     time for a move at the tables before the seat loses (31000)\n"
        "  --seat-lease-seconds N\n"
        "                        a dead table process's seats are free after N seconds (45)\n"
        "  --address-key N       key of the scrambled service addresses on /config (23063)\n"
        "  --tls-cert FILE       serve HTTPS: the PEM certificate chain (with --tls-key)\n"
        "  --tls-key FILE        serve HTTPS: the PEM private key (with --tls-cert)\n"
        "  --public-url URL      the club's address as members reach it, for /config (the request's)\n"
        "  --table-host HOST     the tables' host as members reach it (from --public-url, else --listen)\n"
        "  --tables on|off       run the tournament tables in this process (on)\n"
        "  --tables-at HOST:PORT the lobby names this table server: table n at PORT + n\n"
        "  --trusted-proxy ADDR  a TLS-ending balancer whose X-Forwarded-Proto is believed\n"
        "  --help                this text\n");
}

} // namespace server
