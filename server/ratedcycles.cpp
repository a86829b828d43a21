#include "ratedcycles.h"

#include "storage.h"

namespace server {

bool writeCycleRow(Storage& storage, const QString& nick, int gid, qint64 score)
{
    if (storage.change("INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10) "
                       "SELECT ?, ?, nick, country2, city, sex, '#', '#', '#' FROM accounts WHERE nick = ?",
                       {gid, score, nick}) != 1)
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
    const auto better = storage.select("SELECT COUNT(*) + 1 FROM records WHERE gid = ? AND score > ?",
                                       {gid, row->first().at(1)});
    if (!better) return std::nullopt;
    return CycleRow{row->first().at(0).toLongLong(), better->first().at(0).toLongLong()};
}

} // namespace server
