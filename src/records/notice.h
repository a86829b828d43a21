#pragma once
// How the records subsystem shows a message. The main window connects the notice dialog here;
// until then, and in tests, a message goes to the log.
#include <QLoggingCategory>
#include <QString>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcRecords)

namespace records {

using NoticeHandler = std::function<void(const QString& line1, const QString& line2, const QString& line3)>;

// An empty handler puts the logging back.
void setNoticeHandler(NoticeHandler handler);
void showNotice(const QString& line1, const QString& line2 = {}, const QString& line3 = {});

} // namespace records
