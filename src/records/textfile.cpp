#include "records/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <unistd.h>

namespace records {

namespace {

// The rename of a commit lives in the folder's entry; until the folder reaches the disk a power
// cut may bring back the old file. A folder that cannot be synced leaves the file written.
void syncFolderOf(const QString& path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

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
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast(); // after the last line end
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

bool replaceFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) return false;
    syncFolderOf(path);
    return true;
}

bool writeTextLines(const QString& path, const QList<QByteArray>& lines)
{
    QByteArray data;
    for (const QByteArray& line : lines)
        data += line + "\r\n";
    return replaceFile(path, data);
}

} // namespace records
