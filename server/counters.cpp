#include "counters.h"

#include "storage.h"

namespace server {

bool addCounters(Storage& storage, const char* scope, qint64 gid, const QList<qint64>& increments)
{
    return storage.transaction([&] {
        for (qsizetype i = 0; i < increments.size(); ++i) {
            if (increments[i] == 0) continue;
            if (!storage.change(
                    "INSERT INTO counters (scope, gid, idx, value) VALUES (?, ?, ?, ?) "
                    "ON CONFLICT (scope, gid, idx) DO UPDATE SET value = counters.value + excluded.value",
                    {QString::fromLatin1(scope), gid, int(i + 1), increments[i]}))
                return false;
        }
        return true;
    });
}

QList<qint64> readCounters(Storage& storage, const char* scope, qint64 gid, int count)
{
    const auto rows = storage.select("SELECT idx, value FROM counters WHERE scope = ? AND gid = ?",
                                     {QString::fromLatin1(scope), gid});
    if (!rows) return {};
    QList<qint64> values(count, 0);
    for (const Row& r : *rows) {
        const int idx = r[0].toInt();
        if (idx >= 1 && idx <= count) values[idx - 1] = r[1].toLongLong();
    }
    return values;
}

} // namespace server
