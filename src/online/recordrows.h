#pragma once
// The filling of TQorRecord rows from a rows reply, shared by the records service and the
// tournament rankings, which send the same fields in different token orders.
#include "online/recordsclient.h"

#include <optional>

namespace online {

// Which row token fills which field; 0 leaves the field at its default.
struct RecordColumns
{
    int place = 0, score = 0, nick = 0, country = 0, city = 0, r07 = 0, r08 = 0, r09 = 0, r10 = 0;
};
// The records service: place, (id), score, nick, country, city, R07..R10.
inline constexpr RecordColumns RecordsServiceColumns{1, 3, 4, 5, 6, 7, 8, 9, 10};
// A tournament ranking: place, nick, city, country, sex, value.
inline constexpr RecordColumns TourRankingColumns{1, 6, 2, 4, 3, 5, 0, 0, 0};

// Up to ten rows over the defaults. A row lacking a token it should have is left at the
// defaults (an empty row) rather than filled half, and the rows after it are still read. A row
// whose number token is no number fails the read: ok false, the rows before it kept, that row and
// the rest at the defaults. Texts lose their control characters. ok: a reply came and converted.
RecordsResult recordsOf(const std::optional<QString>& reply, int gid, const RecordColumns& columns);

// The text without control or format characters (line breaks, escapes, direction overrides),
// so that a server's text can neither break a drawn row nor disguise itself.
QString withoutControls(const QString& text);

} // namespace online
