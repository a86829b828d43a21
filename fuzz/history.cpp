// A history file as the listing, the window, the check and the end of a match read it. The end of a match
// either appends to the file or sets it aside; either way the file it writes is valid.
//
// The history reads the program folder, the club file's name, the language and the game's mark
// and changes none of them: the state set up once serves every input. Each input leaves only the
// files it made, which it removes again, so that the next one finds its own file alone.
#include <QFile>
#include <QFileInfo>

#include "records/history.h"
#include "records/recordsstate.h"
#include "state/state.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const SharedState s = fuzz::resetState();
    static RecordsState records;
    // Set once: the listing and the end of a match set the same paths (selector 0) again.
    static const QString inputName = [] {
        SetHistoryPaths(records, s, 0);
        return QStringLiteral("History/") + QFileInfo(historyFilePath(records, 1)).fileName();
    }();
    fuzz::writeFile(inputName, fuzz::bytes(data, size));

    int rows = 0;
    QString date;
    const bool valid = CheckHistoryFile(records, 1, rows, date);
    fuzz::require(rows >= 0 && rows <= static_cast<int>(size / HistoryRowLength), "rows within the file");
    const QList<HistoryFileEntry> listed = ListHistoryFiles(records, s, 0);
    fuzz::require(listed.size() == 1 && listed[0].damaged == !valid, "the listing marks a damaged file");
    const std::optional<QList<QByteArray>> shown = ReadHistoryRows(records, 1);
    fuzz::require(shown.has_value() == valid && (!shown || shown->size() == rows),
                  "only a whole file is read");

    const std::array<HisStr, 4> match{HisStr{"Fuzz", 16, 420, 1.25, 0}};
    fuzz::require(AppendHistory(records, s, 1, match, 0, QDateTime(QDate(2026, 1, 2), QTime(3, 4))),
                  "appending a match");
    const bool full = valid && rows >= HistoryRowLimit;
    int newRows = 0;
    fuzz::require(CheckHistoryFile(records, full ? 2 : 1, newRows, date), "the written file is valid");
    fuzz::require(newRows == (valid && !full ? rows + 1 : 1), "the written file holds the new row");

    if (!valid)
        fuzz::require(QFile::remove(historyFilePath(records, 1) + QStringLiteral(".bad")),
                      "a damaged file is kept aside");
    if (full) QFile::remove(historyFilePath(records, 2));
    return 0;
}
