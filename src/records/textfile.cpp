#include "records/textfile.h"

#include <QFile>
#include <QSaveFile>

namespace records {

std::optional<QList<QByteArray>> readTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxRecordFileBytes) return std::nullopt;
    // One byte more than the size seen tells a file that grew past the limit meanwhile; reading
    // the limit itself would take 4 MB for every small record file.
    const QByteArray data = file.read(file.size() + 1);
    if (data.size() > MaxRecordFileBytes) return std::nullopt;
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast(); // after the last line end
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

bool writeTextLines(const QString& path, const QList<QByteArray>& lines)
{
    QByteArray data;
    for (const QByteArray& line : lines)
        data += line + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace records
