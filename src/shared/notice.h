#pragma once
// How the picture loaders report a missing pack. The notice dialog (ShowLink) installs itself
// here once at start; until then, and in tests, a notice is written to the log.
#include <functional>

#include <QString>

using NoticeHandler = std::function<void(const QString& line1, const QString& line2, const QString& line3)>;

// An empty handler puts the logging default back.
void setNoticeHandler(NoticeHandler handler);
void showNotice(const QString& line1, const QString& line2 = {}, const QString& line3 = {});
// The word row "Can`t find the file", a blank and the file name.
void noticeMissingFile(const QString& fileName);
