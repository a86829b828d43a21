#include "lobbyservice.h"

#include "credentials.h"
#include "storage.h"
#include "tableleases.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace server {
namespace {

constexpr int Tables = 10;
constexpr int Seats = 4;
constexpr qint64 Int32Max = std::numeric_limits<qint32>::max();
constexpr qint64 Int32Min = std::numeric_limits<qint32>::min();

const QStringList FreeSeat{"X", "0", "0", "0", "X", "X", "M", "X"};

// The first field whose name the pattern matches in whole, with its captures.
QRegularExpressionMatch fieldMatching(const Form& form, const QRegularExpression& pattern)
{
    for (const auto& [name, value] : form.fields) {
        QRegularExpressionMatch m = pattern.match(QString::fromLatin1(name));
        if (m.hasMatch()) return m;
    }
    return {};
}

const QRegularExpression ClientOnName(QStringLiteral("^client[34]on([1-4])$"));
const QRegularExpression ReadClientName(QStringLiteral("^readclient([1-4])$"));
const QRegularExpression ReadRatingName(QStringLiteral("^readrating(\\d{1,9})$"));
const QRegularExpression TopTenName(QStringLiteral("^top10([srk])(\\d{1,9})$"));
const QRegularExpression PlaceName(QStringLiteral("^place([srk])(\\d{1,9})$"));

std::function<bool(const Form&)> hasFieldMatching(const QRegularExpression& pattern)
{
    return [&pattern](const Form& form) { return fieldMatching(form, pattern).hasMatch(); };
}

QStringList seatTokens(const Row& r)
{
    QStringList out;
    for (const QVariant& v : r)
        out.append(token(v.toString()));
    return out;
}

// The ranking column of a kind: score, rating or games.
const char* rankingColumn(char kind)
{
    return kind == 's' ? "score" : kind == 'r' ? "rating" : "kon";
}

} // namespace

LobbyService::LobbyService(Storage& storage, Credentials& credentials, LobbySettings settings)
    : m_storage(storage), m_credentials(credentials), m_settings(std::move(settings))
{
}

QList<FormRoute> LobbyService::routes()
{
    return {
        {"ReadTables", hasAll({"readtable410", "gid"}), [this](const Request& r) { return readTables(r); }},
        {"ClientOn", hasFieldMatching(ClientOnName),
         [this](const Request& r) {
             return clientOn(r, fieldMatching(r.form, ClientOnName).captured(1).toInt());
         }},
        {"ReadSeatClient", hasFieldMatching(ReadClientName),
         [this](const Request& r) {
             return readSeatClient(r.form, fieldMatching(r.form, ReadClientName).captured(1).toInt());
         }},
        {"ReadServerInfo", hasAll({"serverinforead"}), [this](const Request&) { return readServerInfo(); }},
        {"ReadTourRating", hasFieldMatching(ReadRatingName),
         [this](const Request& r) {
             return readTourRating(r.form, fieldMatching(r.form, ReadRatingName).captured(1).toLongLong());
         }},
        {"ReadTourTopTen", hasFieldMatching(TopTenName),
         [this](const Request& r) {
             const auto m = fieldMatching(r.form, TopTenName);
             return readTourTopTen(m.captured(2).toLongLong(), m.captured(1).at(0).toLatin1());
         }},
        {"ReadPlace", hasFieldMatching(PlaceName),
         [this](const Request& r) {
             const auto m = fieldMatching(r.form, PlaceName);
             return readPlace(r.form, m.captured(2).toLongLong(), m.captured(1).at(0).toLatin1());
         }},
    };
}

// Table 10 first; every row names its own table server, the client reads table 1's. A table that
// a table process hosts names that process, whichever process answers.
Reply LobbyService::readTables(const Request& request)
{
    const Form& form = request.form;
    // Behind no public name, the tables are where the member's request reached this server.
    const QString requestHost = request.host.isEmpty() ? QStringLiteral("127.0.0.1") : request.host;
    const QString ownHost = m_settings.tableHost.isEmpty() ? requestHost : m_settings.tableHost;
    const auto gid = form.integer("gid", 0, Int32Max);
    if (!gid) return reply::refused(QStringLiteral("gid is no game id"));
    const qint64 now = leaseClock();
    // No player's address leaves the server: the tables check it themselves.
    const auto seats = m_storage.select(
        "SELECT num, seat, nick, score, kon, rating, country, city, sex, 'X' FROM lobby_seats s "
        "WHERE gid = ? AND NOT EXISTS (SELECT 1 FROM table_hosts h WHERE h.gid = s.gid AND h.num = s.num "
        "AND h.lease_until < ?)",
        {*gid, now});
    const auto hosts = m_storage.select(
        "SELECT num, host, port FROM table_hosts WHERE gid = ? AND lease_until >= ?", {*gid, now});
    if (!seats || !hosts) return reply::word("no", 500);
    QList<QStringList> tables;
    for (int num = Tables; num >= 1; --num) {
        QList<QStringList> seated(Seats, FreeSeat);
        for (const Row& r : *seats)
            if (r[0].toInt() == num) seated[r[1].toInt() - 1] = seatTokens(r.mid(2));
        QString host = ownHost;
        int port = m_settings.tablePort + num;
        for (const Row& h : *hosts)
            if (h[0].toInt() == num) {
                host = h[1].toString().isEmpty() ? requestHost : h[1].toString();
                port = h[2].toInt();
            }
        QStringList row{
            QString::number(num),  token(host),
            QString::number(port), QString::number(std::count(seated.begin(), seated.end(), FreeSeat)),
            QStringLiteral("0"),   QStringLiteral("X")};
        for (const QStringList& s : seated)
            row.append(s);
        tables.append(row);
    }
    return reply::rows(tables);
}

// Taking a seat (can 1) succeeds only on a free seat, for an account signed in with its password
// ("ownpw"), for a nick not seated elsewhere and while the caller's address holds fewer seats of
// the table than the settings allow; giving a seat back (can 2) and clearing one (can 0) act only
// on a seat taken from the caller's own address. The seat's address is the caller's, not the one
// the form claims.
Reply LobbyService::clientOn(const Request& request, int seat)
{
    const Form& form = request.form;
    const QByteArray s = QByteArray::number(seat);
    const auto gid = form.integer("gid", 0, Int32Max);
    const auto num = form.integer("num", 1, Tables);
    const auto can = form.integer("can", 0, 2);
    if (!gid || !num || !can) return reply::refused(QStringLiteral("gid, num or can out of range"));
    if (*can != 1) {
        const auto freed =
            m_storage.change("DELETE FROM lobby_seats WHERE gid = ? AND num = ? AND seat = ? AND address = ?",
                             {*gid, *num, seat, request.remoteAddress});
        if (!freed) return reply::word("no", 500);
        const auto left = m_storage.select(
            "SELECT address FROM lobby_seats WHERE gid = ? AND num = ? AND seat = ?", {*gid, *num, seat});
        return reply::word(left && left->isEmpty() ? "ok" : "no");
    }
    const auto score = form.integer("score" + s, Int32Min, Int32Max);
    const auto kon = form.integer("kon" + s, Int32Min, Int32Max);
    const auto rating = form.integer("rating" + s, Int32Min, Int32Max);
    const QString nick = form.value("nick" + s).left(12);
    if (!score || !kon || !rating || nick.isEmpty() || nick == u"X")
        return reply::refused(QStringLiteral("the seat's record is incomplete"));
    if (!m_credentials.signedIn(nick, form.value("ownpw"), request.remoteAddress))
        return reply::notSignedIn();
    // A table process that died frees its players to sit anywhere, the same table too.
    if (!sweepExpiredTables(m_storage, leaseClock())) return reply::word("no", 500);
    // The address's count is part of the insert itself, so that two takes at once cannot both
    // pass it on a database that runs them side by side.
    const auto taken = m_storage.change(
        "INSERT INTO lobby_seats (gid, num, seat, nick, score, kon, rating, country, city, sex, address) "
        "SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? WHERE (SELECT COUNT(*) FROM lobby_seats "
        "WHERE gid = ? AND num = ? AND address = ?) < ? ON CONFLICT DO NOTHING",
        {*gid, *num, seat, nick, *score, *kon, *rating, form.value("country" + s).left(5),
         form.value("city" + s).left(15), form.value("sex" + s).left(1), request.remoteAddress, *gid, *num,
         request.remoteAddress, m_settings.seatsPerAddress});
    if (!taken) return reply::word("no", 500);
    if (*taken == 1) return reply::word("ok");
    // Not seated: the seat or the nick is taken ("is"), or the address holds its seats ("no").
    const auto held =
        m_storage.select("SELECT COUNT(*) FROM lobby_seats WHERE gid = ? AND num = ? AND address = ?",
                         {*gid, *num, request.remoteAddress});
    if (!held) return reply::word("no", 500);
    return reply::word(held->first().at(0).toLongLong() >= m_settings.seatsPerAddress ? "no" : "is");
}

Reply LobbyService::readSeatClient(const Form& form, int seat)
{
    const auto gid = form.integer("gid", 0, Int32Max);
    const auto num = form.integer("num", 1, Tables);
    if (!gid || !num) return reply::refused(QStringLiteral("gid or num out of range"));
    const auto rows =
        m_storage.select("SELECT nick, score, kon, rating, country, city, sex, 'X' FROM lobby_seats s "
                         "WHERE gid = ? AND num = ? AND seat = ? AND NOT EXISTS (SELECT 1 FROM table_hosts h "
                         "WHERE h.gid = s.gid AND h.num = s.num AND h.lease_until < ?)",
                         {*gid, *num, seat, leaseClock()});
    if (!rows) return reply::word("no", 500);
    return reply::payload(rows->isEmpty() ? FreeSeat : seatTokens(rows->first()));
}

Reply LobbyService::readServerInfo()
{
    return reply::payload({m_settings.tablesRunning ? QStringLiteral("Y") : QStringLiteral("X"),
                           QString(m_settings.welcome).replace(u' ', u'_')});
}

// A player who never played has score, games and rating 0.
Reply LobbyService::readTourRating(const Form& form, qint64 gid)
{
    const auto rows = m_storage.select(
        "SELECT score, kon, rating FROM tour_players WHERE gid = ? AND nick = ?", {gid, form.value("nick")});
    if (!rows) return reply::word("no", 500);
    if (rows->isEmpty()) return reply::payload({"0", "0", "0"});
    const Row& r = rows->first();
    return reply::payload({r[0].toString(), r[1].toString(), r[2].toString()});
}

Reply LobbyService::readTourTopTen(qint64 gid, char kind)
{
    const QByteArray sql =
        QByteArray("SELECT t.nick, COALESCE(a.city, 'X'), COALESCE(a.country2, 'X'), "
                   "COALESCE(a.sex, 'M'), t.") +
        rankingColumn(kind) +
        " FROM tour_players t LEFT JOIN accounts a ON a.nick = t.nick WHERE t.gid = ? ORDER BY t." +
        rankingColumn(kind) + " DESC, t.nick LIMIT 10";
    const auto rows = m_storage.select(sql.constData(), {gid});
    if (!rows) return reply::word("no", 500);
    QList<QStringList> out;
    for (const Row& r : *rows)
        out.append(QStringList{QString::number(out.size() + 1)} + seatTokens(r));
    return reply::rows(out);
}

Reply LobbyService::readPlace(const Form& form, qint64 gid, char kind)
{
    const QByteArray field = QByteArray(rankingColumn(kind)) + "1";
    const auto value = form.integer(field, Int32Min, Int32Max);
    if (!value) return reply::refused(QString::fromLatin1(field) + QStringLiteral(" is no number"));
    const QByteArray sql =
        QByteArray("SELECT COUNT(*) + 1 FROM tour_players WHERE gid = ? AND ") + rankingColumn(kind) + " > ?";
    const auto rows = m_storage.select(sql.constData(), {gid, *value});
    return rows ? reply::number(rows->first().at(0).toLongLong()) : reply::word("no", 500);
}

} // namespace server
