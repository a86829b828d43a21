#include "platform/textfile.h"

#include <QFile>

#include "platform/safefile.h"

namespace records {

QList<QByteArray> splitTextLines(const QByteArray& data)
{
    // The list sized once: grown line by line it would be copied again and again.
    QList<QByteArray> lines;
    lines.reserve(data.count('\n') + 1);
    for (qsizetype from = 0; from < data.size();) { // nothing after the last line end
        qsizetype end = data.indexOf('\n', from);
        if (end < 0) end = data.size();
        const qsizetype length = end - from;
        lines << data.mid(from, length > 0 && data[end - 1] == '\r' ? length - 1 : length);
        from = end + 1;
    }
    return lines;
}

std::optional<QList<QByteArray>> readTextLines(const QString& path)
{
    QFile file(path);
    // Read whole at once: a read buffer of its own would only be one more copy.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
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
