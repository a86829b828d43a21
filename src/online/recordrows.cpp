/*
 * Turns a rows reply into the ten fixed records of a result. Each row text is cut into tokens, a
 * column table says which token fills which field, and texts are filtered on the way in. An
 * unusable row costs either just itself or the rest of the read, depending on what is wrong with
 * it.
 */
#include "online/recordrows.h"

#include "online/replyrules.h"

namespace online {
namespace {

struct ParsedRow
{
    std::optional<TQorRecord> row; // nothing when the row lacks a token
    bool converted = true;         // false when a number token is no number
};

ParsedRow rowOf(const QString& rowText, int gid, const RecordColumns& c)
{
    const QStringList t = tokens(rowText);
    TQorRecord row;
    row.GID = gid;
    // Column 0 has to be skipped: token 0 exists and is always empty, so reading it as a number
    // would fail the whole read.
    for (auto [n, field] : {std::pair{c.place, &TQorRecord::Place}, std::pair{c.score, &TQorRecord::Score}}) {
        if (n == 0) continue;
        const auto text = tokenAt(t, n);
        if (!text) return {};
        const auto value = integerToken(*text);
        if (!value) return {std::nullopt, false};
        row.*field = *value;
    }
    const std::pair<int, QString TQorRecord::*> texts[] = {
        {c.nick, &TQorRecord::Nick}, {c.country, &TQorRecord::Country}, {c.city, &TQorRecord::City},
        {c.r07, &TQorRecord::R07},   {c.r08, &TQorRecord::R08},         {c.r09, &TQorRecord::R09},
        {c.r10, &TQorRecord::R10}};
    for (const auto& [n, field] : texts) {
        if (n == 0) continue;
        const auto v = tokenAt(t, n);
        if (!v) return {};
        row.*field = withoutControls(*v);
    }
    return {row, true};
}

} // namespace

RecordsResult recordsOf(const std::optional<QString>& reply, int gid, const RecordColumns& columns)
{
    RecordsResult result;
    for (TQorRecord& row : result.rows)
        row.GID = gid;
    if (!reply) return result;
    result.ok = true;
    const QStringList found = rows(*reply, int(result.rows.size()));
    // Row i goes to slot i, so a skipped row leaves a gap instead of moving the later ones up.
    // rows() was given the array's size as its limit, which keeps i in range.
    for (qsizetype i = 0; i < found.size(); ++i) {
        const ParsedRow parsed = rowOf(found[i], gid, columns);
        // A number that does not convert fails the read; the rows before it stay.
        if (!parsed.converted) {
            result.ok = false;
            break;
        }
        if (parsed.row) result.rows[std::size_t(i)] = *parsed.row;
    }
    return result;
}

QString withoutControls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category k = c.category();
        if (k != QChar::Other_Control && k != QChar::Other_Format) out.append(c);
    }
    return out;
}

} // namespace online
