/*
 * Turns requested names into file names and answers with the file's bytes. A refused name travels
 * as an empty optional to fileReply, which answers it with 400, apart from the 404 of a missing
 * file.
 */
#include "filefolder.h"

#include "platform/cp1251.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace server {
namespace {

constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

} // namespace

std::optional<QString> addonFileName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}$"));
    if (!plain.match(name).hasMatch()) return std::nullopt;
    return name;
}

QString photoFileName(const QString& nick)
{
    // Encoding turns '/' into "%2F", so a nick cannot point into another folder.
    return QString::fromLatin1(platform::toCp1251(nick).toPercentEncoding()) + QStringLiteral(".jpg");
}

QString nickFromPath(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoding happens on conversion to QString, so hasError is meaningful only after this line.
    const QString text = utf8(bytes);
    return utf8.hasError() ? platform::fromCp1251(bytes) : text;
}

Reply fileReply(const QString& folder, const std::optional<QString>& fileName, const QByteArray& contentType)
{
    if (!fileName) return {400, "no: not a file name", "text/plain"};
    QFile f(QDir(folder).filePath(*fileName));
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxFileBytes)
        return {404, "no: no such file", "text/plain"};
    return {200, f.readAll(), contentType};
}

} // namespace server
