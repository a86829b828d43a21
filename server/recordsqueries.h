#pragma once
// The statements of the records service, kept in one place so that a test can ask the database
// how it runs each one: every read walks an index in its own order, and no statement sorts or
// counts a whole table, however many rows it holds.
namespace server::recordsql {

// Up to ten rows in the order they are shown: the best score first, the older row first among
// equal scores (the chat's rising message numbers make it newest first).
inline constexpr const char* ReadTable =
    "SELECT gid, score, nick, country, city, r07, r08, r09, r10 FROM records "
    "WHERE gid = ? ORDER BY score DESC, id LIMIT 10";
// A member's own rows with their places in the whole table (PlaceOf, row by row), for a score
// table and for the chat, whose numbers run from 1 to its row count, newest highest.
inline constexpr const char* ReadOwn =
    "WITH levels (l) AS (VALUES (1), (2), (3), (4), (5), (6), (7), (8)) "
    "SELECT gid, score, nick, country, city, r07, r08, r09, r10, "
    "(SELECT COALESCE(SUM(c.n), 0) + 1 FROM levels JOIN record_counts c ON c.gid = records.gid "
    "AND c.level = levels.l AND c.prefix > (records.score + 2147483648) >> (32 - 4 * levels.l) "
    "AND c.prefix <= ((records.score + 2147483648) >> (32 - 4 * levels.l)) | 15) "
    "FROM records WHERE gid = ? AND nick = ? AND city = ? ORDER BY score DESC, id LIMIT 10";
inline constexpr const char* ReadOwnChat =
    "SELECT gid, score, nick, country, city, r07, r08, r09, r10, "
    "(SELECT c.n FROM record_counts c WHERE c.gid = records.gid AND c.level = 0 AND c.prefix = 0) - score + "
    "1 "
    "FROM records WHERE gid = ? AND nick = ? AND city = ? ORDER BY score DESC, id LIMIT 10";

// The rows of a table, from its count at level 0 (none when the table never had a row).
inline constexpr const char* RowCount =
    "SELECT n FROM record_counts WHERE gid = ? AND level = 0 AND prefix = 0";
// Counts a new chat row and gives the new count, its number. It locks the count row until the
// transaction ends, so that two posts never take one number.
inline constexpr const char* CountChatRow =
    "INSERT INTO record_counts (gid, level, prefix, n) VALUES (?, 0, 0, 1) "
    "ON CONFLICT (gid, level, prefix) DO UPDATE SET n = record_counts.n + 1 RETURNING n";
// Counts a new row of a score table under the prefixes of its score, the level-0 row (and its
// lock) first. Values: gid, score.
inline constexpr const char* CountScore =
    "WITH levels (l) AS (VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8)) "
    "INSERT INTO record_counts (gid, level, prefix, n) "
    "SELECT CAST(? AS INTEGER), l, (CAST(? AS BIGINT) + 2147483648) >> (32 - 4 * l), 1 FROM levels WHERE "
    "true "
    "ON CONFLICT (gid, level, prefix) DO UPDATE SET n = record_counts.n + 1";
inline constexpr const char* InsertRow =
    "INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
// The place of a score in a score table: one more than the rows with a better one, which are on
// each level the rows under the higher digits beside the score's own. Values: gid, score, score.
inline constexpr const char* PlaceOf =
    "WITH levels (l) AS (VALUES (1), (2), (3), (4), (5), (6), (7), (8)) "
    "SELECT COALESCE(SUM(c.n), 0) + 1 FROM levels JOIN record_counts c ON c.gid = ? AND c.level = levels.l "
    "AND c.prefix > (CAST(? AS BIGINT) + 2147483648) >> (32 - 4 * levels.l) "
    "AND c.prefix <= ((CAST(? AS BIGINT) + 2147483648) >> (32 - 4 * levels.l)) | 15";

} // namespace server::recordsql
