/*
 * Passes notices to the ShowNotice hook, which writes to the log until another function is
 * assigned.
 */
#include "state/notice.h"

#include <QLoggingCategory>

#include "state/services.h"
#include "words/words.h"

Q_LOGGING_CATEGORY(lcNotice, "bridge.shared.notice")

void logNotice(const QString& line1, const QString& line2, const QString& line3)
{
    qCWarning(lcNotice).noquote() << line1 << line2 << line3;
}

void showNotice(const QString& line1, const QString& line2, const QString& line3)
{
    sharedServices().ShowNotice(line1, line2, line3);
}

void noticeMissingFile(int language, const QString& fileName)
{
    // `language` indexes the word row directly, so it must be a valid column.
    showNotice(UWords::CantFindTheFile[language] + QLatin1Char(' ') + fileName);
}
