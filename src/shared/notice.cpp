/*
 * Sends a notice of up to three lines to the one installed handler, or to the log as a warning
 * while none is set.
 */
#include "shared/notice.h"

#include <QLoggingCategory>

#include "shared/state.h"
#include "shared/words.h"

Q_LOGGING_CATEGORY(lcNotice, "bridge.shared.notice")

namespace {

NoticeHandler& handler()
{
    // Built at the first call, so it exists however early a handler is installed.
    static NoticeHandler installed;
    return installed;
}

} // namespace

void setNoticeHandler(NoticeHandler h)
{
    handler() = std::move(h);
}

void showNotice(const QString& line1, const QString& line2, const QString& line3)
{
    if (handler())
        handler()(line1, line2, line3);
    else
        qCWarning(lcNotice).noquote() << line1 << line2 << line3;
}

void noticeMissingFile(const QString& fileName)
{
    showNotice(UWords::CantFindTheFile[shared().Language] + QLatin1Char(' ') + fileName);
}
