#include "recordsservice.h"

#include "credentials.h"
#include "ratedcycles.h"
#include "recordsqueries.h"
#include "storage.h"

#include <limits>

namespace server {
namespace {

// The games chat: its rows are messages, numbered by the server and read newest first.
constexpr int ChatGid = 100;
constexpr qint64 Int32Max = std::numeric_limits<qint32>::max();
constexpr qint64 Int32Min = std::numeric_limits<qint32>::min();
constexpr int MaxMessageChars = 200;

// A row as the game reads it: its place, then the stored fields, each one token.
QStringList rowTokens(qint64 place, const Row& r)
{
    QStringList row{QString::number(place), r[0].toString()};
    for (int c = 1; c < r.size(); ++c)
        row.append(token(r[c].toString()));
    return row;
}

} // namespace

RecordsService::RecordsService(Storage& storage, Credentials& credentials)
    : m_storage(storage), m_credentials(credentials)
{
}

QList<FormRoute> RecordsService::routes()
{
    return {
        {"ReadGameCount", hasAll({"rgid"}), [this](const Request& r) { return readGameCount(r.form); }},
        {"SubmitRecord", hasAll({"gid", "nick", "score"}),
         [this](const Request& r) { return submitRecord(r); }},
        {"ReadOwnRecords", hasAll({"gid", "nick"}),
         [this](const Request& r) { return readRecords(r.form, true); }},
        {"ReadRecords", hasAll({"gid"}), [this](const Request& r) { return readRecords(r.form, false); }},
    };
}

Reply RecordsService::readGameCount(const Form& form)
{
    const auto gid = form.integer("rgid", 0, Int32Max);
    if (!gid) return reply::refused(QStringLiteral("rgid is no table id"));
    const auto rows = m_storage.select(recordsql::RowCount, {*gid});
    if (!rows) return reply::word("no", 500);
    return reply::number(rows->isEmpty() ? 0 : rows->first().at(0).toLongLong());
}

// Rows as the game shows them, each with its place in the whole table: one more than the rows
// with a better score, so that equal scores share a place, as the place of a new row does.
Reply RecordsService::readRecords(const Form& form, bool ownOnly)
{
    const auto gid = form.integer("gid", 0, Int32Max);
    if (!gid) return reply::refused(QStringLiteral("gid is no table id"));
    const auto rows = ownOnly
                          ? m_storage.select(*gid == ChatGid ? recordsql::ReadOwnChat : recordsql::ReadOwn,
                                             {*gid, form.value("nick"), form.value("city")})
                          : m_storage.select(recordsql::ReadTable, {*gid});
    if (!rows) return reply::word("no", 500);
    QList<QStringList> out;
    qint64 place = 0;
    for (const Row& r : *rows) {
        if (ownOnly)
            place = r.last().toLongLong();
        else if (out.isEmpty() || r[1] != (*rows)[out.size() - 1][1])
            place = out.size() + 1; // the top of the table: the rows above are the ones read
        out.append(rowTokens(place, ownOnly ? r.first(r.size() - 1) : r));
    }
    return reply::rows(out);
}

// A score row replies with the place it takes; a chat message gets the next message number from
// the server, whatever number the sender counted, so that two posts never share one, and
// replies with it, the chat's new row count. A row under an account's nick needs its password
// ("ownpw"); a nick that is no account posts as a guest. The rated tables are the server's own:
// a post there writes nothing and answers the place of the member's newest cycle row.
Reply RecordsService::submitRecord(const Request& request)
{
    const Form& form = request.form;
    const auto gid = form.integer("gid", 0, Int32Max);
    const auto score = form.integer("score", Int32Min, Int32Max);
    if (!gid || !score) return reply::refused(QStringLiteral("gid or score is no number"));
    const QString nick = form.value("nick").left(12);
    if (isRatedTable(*gid)) return ratedPlace(request, *gid);
    if (m_credentials.isAccount(nick) &&
        !m_credentials.signedIn(nick, form.value("ownpw"), request.remoteAddress))
        return reply::notSignedIn();
    QString r10 = form.value("R10").left(MaxMessageChars + 1);
    if (r10.endsWith(u'*')) r10.chop(1);
    const QVariantList fields{nick,
                              form.value("country").left(5),
                              form.value("city").left(15),
                              form.value("R7").left(8),
                              form.value("R8").left(16),
                              form.value("R9").left(64),
                              r10.left(MaxMessageChars)};
    std::optional<qint64> place;
    const bool stored = m_storage.groupedTransaction([&] {
        qint64 value = *score;
        if (*gid == ChatGid) {
            const auto counted = m_storage.select(recordsql::CountChatRow, {*gid});
            if (!counted || counted->isEmpty()) return false;
            value = counted->first().at(0).toLongLong();
        } else if (!m_storage.change(recordsql::CountScore, {*gid, value})) {
            return false;
        }
        QVariantList values{*gid, value};
        values.append(fields);
        if (m_storage.change(recordsql::InsertRow, values) != 1) return false;
        if (*gid == ChatGid) {
            place = value;
            return true;
        }
        const auto better = m_storage.select(recordsql::PlaceOf, {*gid, value, value});
        if (!better || better->isEmpty()) return false;
        place = better->first().at(0).toLongLong();
        return true;
    });
    return stored ? reply::number(*place) : reply::word("no", 500);
}

Reply RecordsService::ratedPlace(const Request& request, qint64 gid)
{
    const QString nick = request.form.value("nick");
    if (!m_credentials.signedIn(nick, request.form.value("ownpw"), request.remoteAddress))
        return reply::notSignedIn();
    const auto row = newestCycleRow(m_storage, nick, gid);
    return row ? reply::number(row->place) : reply::word("no");
}

} // namespace server
