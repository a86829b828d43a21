#include "ratedcycles.h"

#include "recordsqueries.h"
#include "storage.h"

namespace server {

// Counted and placed as every row of a score table is (recordsqueries.h).
bool writeCycleRow(Storage& storage, const QString& nick, int gid, qint64 score)
{
    const auto account = storage.select("SELECT country2, city, sex FROM accounts WHERE nick = ?", {nick});
    if (!account || account->isEmpty()) return false;
    const Row& a = account->first();
    if (!storage.change(recordsql::CountScore, {gid, score})) return false;
    if (storage.change(recordsql::InsertRow, {gid, score, nick, a[0], a[1], a[2], "#", "#", "#"}) != 1)
        return false;
    // The newest row of this member in this table is the one just written: a row of another
    // transaction is not seen before it commits.
    const auto id = storage.select("SELECT MAX(id) FROM records WHERE gid = ? AND nick = ?", {gid, nick});
    if (!id || id->isEmpty()) return false;
    return storage.change("INSERT INTO rated_cycles (record_id, nick, gid) VALUES (?, ?, ?)",
                          {id->first().at(0), nick, gid}) == 1;
}

std::optional<CycleRow> newestCycleRow(Storage& storage, const QString& nick, qint64 gid)
{
    const auto row =
        storage.select("SELECT r.id, r.score FROM rated_cycles c JOIN records r ON r.id = c.record_id "
                       "WHERE c.nick = ? AND c.gid = ? ORDER BY c.record_id DESC LIMIT 1",
                       {nick, gid});
    if (!row || row->isEmpty()) return std::nullopt;
    const QVariant score = row->first().at(1);
    const auto place = storage.select(recordsql::PlaceOf, {gid, score, score});
    if (!place || place->isEmpty()) return std::nullopt;
    return CycleRow{row->first().at(0).toLongLong(), place->first().at(0).toLongLong()};
}

} // namespace server
