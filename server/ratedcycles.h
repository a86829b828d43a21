#pragma once
// The rows of the rated tables (the game's score table id + 300) that the server writes when a
// member completes a rated cycle, and the place such a row holds. The records service answers
// with that place and the prize claim pays for it; no client writes these rows.
#include <QString>
#include <optional>

namespace server {

class Storage;

inline constexpr int RatedTableOffset = 300;
inline bool isRatedTable(qint64 gid)
{
    return gid >= RatedTableOffset && gid < RatedTableOffset + 100;
}

// Inside a transaction: the cycle's row under the account's own city, country and sex.
bool writeCycleRow(Storage& storage, const QString& nick, int gid, qint64 score);

struct CycleRow
{
    qint64 id = 0;
    qint64 place = 0; // among all rows of the table now
};
// The account's newest cycle row of the table; nothing when it has none or the read failed.
std::optional<CycleRow> newestCycleRow(Storage& storage, const QString& nick, qint64 gid);

} // namespace server
