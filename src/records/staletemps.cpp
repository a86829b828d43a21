#include "records/staletemps.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/safefile.h"
#include "records/history.h"
#include "records/notice.h"
#include "records/recordsstate.h"
#include "shared/state.h"

namespace {

// `recordPattern` matches the whole name of a record file.
int removeTemporariesOf(const QString& folder, const QString& recordPattern)
{
    const QRegularExpression temporary(
        QStringLiteral("^(?:%1)%2$").arg(recordPattern, QLatin1String(platform::SafeFileTemporarySuffix)));
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (!temporary.match(name).hasMatch() || !QFile::remove(dir.filePath(name))) continue;
        qCInfo(lcRecords) << "removed the stale temporary file" << dir.filePath(name);
        ++removed;
    }
    return removed;
}

struct HistoryFiles
{
    QString folder;
    QString pattern;
};

// The history files of both selectors as SetHistoryPaths names them: a stem, four digits and
// ".hst". The paths in use stay as they were.
HistoryFiles historyFiles()
{
    RecordsState& r = recordsState();
    const RecordsState kept = r;
    QStringList stems;
    for (const int selector : {0, 1}) {
        SetHistoryPaths(selector);
        stems << QRegularExpression::escape(QFileInfo(r.HistoryStem).fileName());
    }
    HistoryFiles files{r.HistoryFolder,
                       QStringLiteral("(?:%1)\\d{4}\\.hst").arg(stems.join(QLatin1Char('|')))};
    r.HistoryFolder = kept.HistoryFolder;
    r.HistoryStem = kept.HistoryStem;
    return files;
}

} // namespace

int removeStaleSaveTemporaries(const QStringList& recordNames)
{
    int removed = 0;
    if (!recordNames.isEmpty()) {
        QStringList names;
        for (const QString& name : recordNames)
            names << QRegularExpression::escape(name);
        removed += removeTemporariesOf(shared().ProgramDir, names.join(QLatin1Char('|')));
    }
    const HistoryFiles history = historyFiles();
    return removed + removeTemporariesOf(history.folder, history.pattern);
}
