#pragma once
// The line files of the records subsystem: single-byte lines ended by CR LF. Every record file
// is written through replaceFile, the program's crash-safe writer (platform/safefile.h).
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace records {

// Files above this size are not record files of the game and are not read.
constexpr qint64 MaxRecordFileBytes = 4 * 1024 * 1024;

// The lines of a file's bytes, each without its CR LF (a lone LF ends a line too); a last line
// without a line end counts.
QList<QByteArray> splitTextLines(const QByteArray& data);

// The lines of a file (splitTextLines). Nothing when the file cannot be opened or is too large.
std::optional<QList<QByteArray>> readTextLines(const QString& path);

// platform::replaceFile for the record files: a failed write or a crash leaves the old file
// whole (the reason goes to the log), and once it returns true a power cut keeps the new one.
bool replaceFile(const QString& path, const QByteArray& data);

// Every line followed by CR LF, written by replaceFile.
bool writeTextLines(const QString& path, const QList<QByteArray>& lines);

} // namespace records
