#include "records/notice.h"

Q_LOGGING_CATEGORY(lcRecords, "bridge.records")

namespace records {
namespace {

NoticeHandler& handler()
{
    static NoticeHandler h;
    return h;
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
        qCWarning(lcRecords).noquote() << line1 << line2 << line3;
}

} // namespace records
