/*
 * Keeps sums as one database row per scope, game id and index, and turns a posted form into
 * additions to them. addFormCounters checks every field before it calls addCounters, so a bad
 * field is refused before anything is written. readCounters gives the sums back as a dense list.
 */
#include "counters.h"

#include "storage.h"

#include <limits>

namespace server {

bool addCounters(Storage& storage, const char* scope, qint64 gid, const QList<qint64>& increments,
                 int firstIndex)
{
    return storage.transaction([&] {
        for (qsizetype i = 0; i < increments.size(); ++i) {
            // A zero adds no row; readCounters shows a missing row as 0 anyway.
            if (increments[i] == 0) continue;
            // The database does the sum, so no value read earlier can overwrite another sender's
            // addition.
            if (!storage.change(
                    "INSERT INTO counters (scope, gid, idx, value) VALUES (?, ?, ?, ?) "
                    "ON CONFLICT (scope, gid, idx) DO UPDATE SET value = counters.value + excluded.value",
                    {QString::fromLatin1(scope), gid, int(firstIndex + i), increments[i]}))
                return false;
        }
        return true;
    });
}

QList<qint64> readCounters(Storage& storage, const char* scope, qint64 gid, int count)
{
    const auto rows = storage.select("SELECT idx, value FROM counters WHERE scope = ? AND gid = ?",
                                     {QString::fromLatin1(scope), gid});
    // An empty list means failure; a game without rows gives count zeros instead.
    if (!rows) return {};
    QList<qint64> values(count, 0);
    for (const Row& r : *rows) {
        const int idx = r[0].toInt();
        // Index 1 lands in values[0]; rows numbered beyond count are skipped.
        if (idx >= 1 && idx <= count) values[idx - 1] = r[1].toLongLong();
    }
    return values;
}

std::optional<qint64> gameIdOf(const Form& form)
{
    return form.integer("gid", 0, std::numeric_limits<qint32>::max());
}

Reply addFormCounters(Storage& storage, const char* scope, const Form& form, const CounterForm& shape)
{
    const auto gid = gameIdOf(form);
    if (!gid) return reply::refused(QStringLiteral("gid is no game id"));
    QList<qint64> increments;
    for (int i = 1; i <= shape.count; ++i) {
        const QByteArray name = QByteArray(shape.stem) + QByteArray::number(i);
        // The zero stands in for an absent field only: with stem "R", a form without R7 adds 0
        // there, while "R7=" or "R7=x" refuses the whole send.
        const auto v = !form.has(name) && shape.missingCountsZero ? std::optional<qint64>(0)
                                                                  : form.integer(name, shape.min, shape.max);
        if (!v) return reply::refused(QStringLiteral("%1 out of range").arg(QLatin1String(name)));
        increments.append(*v);
    }
    return addCounters(storage, scope, *gid, increments, shape.firstIndex) ? reply::acknowledged()
                                                                           : reply::notAcknowledged();
}

} // namespace server
