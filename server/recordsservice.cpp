#include "recordsservice.h"

#include "credentials.h"
#include "ratedcycles.h"
#include "storage.h"

#include <limits>

namespace server {
namespace {

// The games chat: its rows are messages, numbered by the server and read newest first.
constexpr int ChatGid = 100;
constexpr qint64 Int32Max = std::numeric_limits<qint32>::max();
constexpr qint64 Int32Min = std::numeric_limits<qint32>::min();
constexpr int MaxMessageChars = 200;

QList<QStringList> asRows(const QList<Row>& rows)
{
    QList<QStringList> out;
    for (const Row& r : rows) {
        QStringList row{QString::number(out.size() + 1), r[0].toString()};
        for (int c = 1; c < r.size(); ++c)
            row.append(token(r[c].toString()));
        out.append(row);
    }
    return out;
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
    const auto rows = m_storage.select("SELECT COUNT(*) FROM records WHERE gid = ?", {*gid});
    return rows ? reply::number(rows->first().at(0).toLongLong()) : reply::word("no", 500);
}

// Rows as the game shows them: the chat newest first, a score table best first.
Reply RecordsService::readRecords(const Form& form, bool ownOnly)
{
    const auto gid = form.integer("gid", 0, Int32Max);
    if (!gid) return reply::refused(QStringLiteral("gid is no table id"));
    const bool chat = *gid == ChatGid;
    const char* sql = nullptr;
    if (ownOnly)
        sql = chat ? "SELECT gid, score, nick, country, city, r07, r08, r09, r10 FROM records "
                     "WHERE gid = ? AND nick = ? AND city = ? ORDER BY id DESC LIMIT 10"
                   : "SELECT gid, score, nick, country, city, r07, r08, r09, r10 FROM records "
                     "WHERE gid = ? AND nick = ? AND city = ? ORDER BY score DESC, id LIMIT 10";
    else
        sql = chat ? "SELECT gid, score, nick, country, city, r07, r08, r09, r10 FROM records "
                     "WHERE gid = ? ORDER BY id DESC LIMIT 10"
                   : "SELECT gid, score, nick, country, city, r07, r08, r09, r10 FROM records "
                     "WHERE gid = ? ORDER BY score DESC, id LIMIT 10";
    const QVariantList values =
        ownOnly ? QVariantList{*gid, form.value("nick"), form.value("city")} : QVariantList{*gid};
    const auto rows = m_storage.select(sql, values);
    return rows ? reply::rows(asRows(*rows)) : reply::word("no", 500);
}

// A score row replies with the place it takes; a chat message gets the next message number from
// the server, whatever number the sender counted, so that two posts never share one. A row under
// an account's nick needs its password ("ownpw"); a nick that is no account posts as a guest. The
// rated tables are the server's own: a post there writes nothing and answers the place of the
// member's newest cycle row.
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
    const bool stored = m_storage.transaction([&] {
        qint64 value = *score;
        if (*gid == ChatGid) {
            const auto newest = m_storage.select("SELECT MAX(score) FROM records WHERE gid = ?", {*gid});
            if (!newest) return false;
            value = newest->first().at(0).toLongLong() + 1;
        }
        QVariantList values{*gid, value};
        values.append(fields);
        if (m_storage.change("INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             values) != 1)
            return false;
        const auto better =
            *gid == ChatGid ? m_storage.select("SELECT COUNT(*) FROM records WHERE gid = ?", {*gid})
                            : m_storage.select("SELECT COUNT(*) + 1 FROM records WHERE gid = ? AND score > ?",
                                               {*gid, value});
        if (!better) return false;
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
