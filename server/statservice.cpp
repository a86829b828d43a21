#include "statservice.h"

#include "counters.h"
#include "storage.h"

#include <limits>

namespace server {
namespace {

// Stored under one scope: 1 starts, 2 first starts, 3..14 the twelve game counters. Likes are
// counted from their own table, one per nick.
constexpr const char* Scope = "stat";
constexpr int GameCounters = 12;
constexpr qint64 MaxGid = std::numeric_limits<qint32>::max();
// No match can add more than this to one counter.
constexpr qint64 MaxIncrement = 1000000;

} // namespace

StatService::StatService(Storage& storage) : m_storage(storage) {}

QList<FormRoute> StatService::routes()
{
    return {
        {"StatSendStarts", hasAll({"gid", "stat1", "stat2"}),
         [this](const Request& r) { return sendStarts(r.form); }},
        {"StatSendLike", hasAll({"gid", "stat3", "stat4"}),
         [this](const Request& r) { return sendLike(r.form); }},
        {"StatSendCounters", hasAll({"gid", "R1", "R12"}),
         [this](const Request& r) { return sendCounters(r.form); }},
        {"StatRead", [](const Form& f) { return f.has("gid") && f.fields.size() == 1; },
         [this](const Request& r) { return statRead(r.form); }},
    };
}

Reply StatService::statRead(const Form& form)
{
    const auto gid = form.integer("gid", 0, MaxGid);
    if (!gid) return reply::refused(QStringLiteral("gid is no game id"));
    const QList<qint64> counters = readCounters(m_storage, Scope, *gid, 2 + GameCounters);
    const auto likes = m_storage.select("SELECT COUNT(*) FROM likes WHERE gid = ?", {*gid});
    if (counters.isEmpty() || !likes) return reply::word("no", 500);
    QStringList row{QString::number(counters[0]), QString::number(counters[1]),
                    likes->first().at(0).toString(), QStringLiteral("#")};
    for (int i = 0; i < GameCounters; ++i)
        row.append(QString::number(counters[2 + i]));
    row << QStringLiteral("0") << QStringLiteral("#");
    return reply::rows({row});
}

Reply StatService::sendStarts(const Form& form)
{
    const auto gid = form.integer("gid", 0, MaxGid);
    const auto starts = form.integer("stat1", 0, 1);
    const auto first = form.integer("stat2", 0, 1);
    if (!gid || !starts || !first) return reply::refused(QStringLiteral("gid, stat1 or stat2 out of range"));
    return addCounters(m_storage, Scope, *gid, {*starts, *first}) ? reply::acknowledged()
                                                                  : reply::notAcknowledged();
}

Reply StatService::sendLike(const Form& form)
{
    const auto gid = form.integer("gid", 0, MaxGid);
    const QString nick = form.value("stat4").left(12);
    if (!gid || form.integer("stat3", 1, 1) != 1 || nick.isEmpty())
        return reply::refused(QStringLiteral("gid, stat3 or stat4 out of range"));
    const auto added =
        m_storage.change("INSERT INTO likes (gid, nick) VALUES (?, ?) ON CONFLICT DO NOTHING", {*gid, nick});
    return added ? reply::acknowledged() : reply::notAcknowledged();
}

Reply StatService::sendCounters(const Form& form)
{
    const auto gid = form.integer("gid", 0, MaxGid);
    if (!gid) return reply::refused(QStringLiteral("gid is no game id"));
    QList<qint64> increments{0, 0};
    for (int i = 1; i <= GameCounters; ++i) {
        const auto v = form.integer(QByteArray("R") + QByteArray::number(i), -MaxIncrement, MaxIncrement);
        if (!v) return reply::refused(QStringLiteral("R%1 out of range").arg(i));
        increments.append(*v);
    }
    return addCounters(m_storage, Scope, *gid, increments) ? reply::acknowledged() : reply::notAcknowledged();
}

} // namespace server
