// The rows of a records or tournament ranking reply as the World Top Ten and the chat read them:
// every row is either whole or left at the defaults, and no text keeps a control character. A
// read that fails on a row leaves the rows from it on at the defaults.
#include "online/recordrows.h"
#include "online/chattext.h"
#include "platform/cp1251.h"
#include "support.h"

namespace {

bool clean(const QString& text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace online;
    const QString reply = platform::fromCp1251(fuzz::bytes(data, size));
    for (const RecordColumns& columns : {RecordsServiceColumns, TourRankingColumns}) {
        const RecordsResult r = recordsOf(reply, ChatTable, columns);
        if (!r.ok) fuzz::require(r.rows.back().Nick == u"#", "the rows after a failure stay at the defaults");
        for (const TQorRecord& row : r.rows) {
            fuzz::require(row.GID == ChatTable, "every row names its table");
            for (const QString* text :
                 {&row.Nick, &row.Country, &row.City, &row.R07, &row.R08, &row.R09, &row.R10})
                fuzz::require(clean(*text), "texts keep no control characters");
            fuzz::require(!ChatShownText(row.R10).contains(QLatin1Char('_')), "a shown message has no '_'");
        }
    }
    return 0;
}
