#include "platform/textfile.h"

#include <QFile>

#include "platform/safefile.h"

namespace records {

QList<QByteArray> splitTextLines(const QByteArray& data)
{
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast(); // after the last line end
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

std::optional<QList<QByteArray>> readTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const qint64 size = file.size();
    if (size > MaxRecordFileBytes) return std::nullopt;
    // Room for what the file holds; only a file that grows while read (or a device that has no
    // size) is read on, up to the cap.
    QByteArray data = file.read(size + 1);
    if (data.size() > size) data += file.read(MaxRecordFileBytes + 1 - data.size());
    if (data.size() > MaxRecordFileBytes) return std::nullopt;
    return splitTextLines(data);
}

bool replaceFile(const QString& path, const QByteArray& data)
{
    return platform::replaceFile(path, data).ok();
}

bool writeTextLines(const QString& path, const QList<QByteArray>& lines)
{
    QByteArray data;
    for (const QByteArray& line : lines)
        data += line + "\r\n";
    return replaceFile(path, data);
}

} // namespace records
