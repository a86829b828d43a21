/*
 * Builds whole-name patterns for the files the program replaces, then deletes from the same
 * folders the files named like one of them plus the temporary suffix of platform::SafeFile. The
 * overload taking the program state turns the record names and the history files into a list of
 * places; the overload for places sums what was removed from each.
 */
#include "records/staletemps.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/safefile.h"
#include "records/history.h"
#include "records/notice.h"
#include "records/recordsstate.h"
#include "state/state.h"

namespace {

int removeTemporariesOf(const QString& folder, const QStringList& namePatterns)
{
    // With no patterns the group would be empty and the expression would match a name made of the
    // suffix alone.
    if (namePatterns.isEmpty()) return 0;
    // Each pattern has its own group, so an alternation inside it cannot get past the anchors or
    // the suffix. Both values go in with one arg call, so a "%2" within a pattern is not replaced.
    const QRegularExpression temporary(QStringLiteral("^(?:(?:%1))%2$")
                                           .arg(namePatterns.join(QStringLiteral(")|(?:")),
                                                QLatin1String(platform::SafeFileTemporarySuffix)));
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (!temporary.match(name).hasMatch() || !QFile::remove(dir.filePath(name))) continue;
        qCInfo(lcRecords) << "removed the stale temporary file" << dir.filePath(name);
        ++removed;
    }
    return removed;
}

// The history files of both selectors as SetHistoryPaths names them: a stem, four digits and
// ".hst". Worked out in paths of its own, so the paths in use stay as they were.
ReplacedFiles historyFiles(const SharedState& s)
{
    RecordsState r;
    QStringList stems;
    for (const int selector : {0, 1}) {
        SetHistoryPaths(r, s, selector);
        stems << QRegularExpression::escape(QFileInfo(r.HistoryStem).fileName());
    }
    return {r.HistoryFolder, {QStringLiteral("(?:%1)\\d{4}\\.hst").arg(stems.join(QLatin1Char('|')))}};
}

} // namespace

QStringList exactNames(const QStringList& names)
{
    QStringList patterns;
    for (const QString& name : names)
        patterns << QRegularExpression::escape(name);
    return patterns;
}

int removeStaleSaveTemporaries(const SharedState& s, const QStringList& recordNames)
{
    return removeStaleSaveTemporaries({{s.ProgramDir, exactNames(recordNames)}, historyFiles(s)});
}

int removeStaleSaveTemporaries(const QList<ReplacedFiles>& places)
{
    int removed = 0;
    for (const ReplacedFiles& place : places)
        removed += removeTemporariesOf(place.folder, place.namePatterns);
    return removed;
}
