#pragma once
// The line files of the records subsystem: single-byte lines ended by CR LF.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace records {

// Files above this size are not record files of the game and are not read.
constexpr qint64 MaxRecordFileBytes = 4 * 1024 * 1024;

// The lines of a file, each without its CR LF (a lone LF ends a line too); a last line without
// a line end counts. Nothing when the file cannot be opened or is too large.
std::optional<QList<QByteArray>> readTextLines(const QString& path);

// Writes every line followed by CR LF into a temporary file beside the target and renames it
// over the target, so that a failed write leaves the old file whole.
bool writeTextLines(const QString& path, const QList<QByteArray>& lines);

} // namespace records
