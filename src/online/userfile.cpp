/*
 * Turns the account file into a nick and a stored password, and back. Reading goes from bytes
 * through code page 1251 to lines and leaves the password in its stored form; passwordOfStored
 * opens that form as a separate step. Writing has the password protected first and puts the result
 * in the third line. The path also goes along when a password is protected, revealed or forgotten,
 * so callers should use the same one throughout.
 */
#include "online/userfile.h"

#include "online/onlinesettings.h"
#include "online/passwordvault.h"
#include "platform/cp1251.h"
#include "platform/paths.h"
#include "platform/safefile.h"
#include "platform/scrambler.h"

#include <QFile>

namespace online {
namespace {

// An account file is three short lines; anything longer is not read past this.
constexpr qint64 MaxUserFileBytes = 4096;

std::optional<QByteArray> readOnce(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.read(MaxUserFileBytes);
}

} // namespace

QString userFilePath()
{
    return platform::parentDir() + QString::fromLatin1(UserFileName);
}

std::optional<UserFile> parseUserFile(const QByteArray& bytes)
{
    // The closing CR LF leaves one more, empty piece at the end, which is ignored. Empty bytes
    // still give one line, so first() below has something to return.
    QStringList lines = platform::fromCp1251(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (lines.first() != QLatin1String(UserFileHeader)) return std::nullopt;
    UserFile file;
    if (lines.size() > 1) file.Nick = lines[1];
    if (lines.size() > 2) file.PwC = lines[2];
    return file;
}

std::optional<UserFile> ReadUserFile(const QString& path)
{
    if (!QFile::exists(path)) return std::nullopt;
    auto bytes = readOnce(path);
    if (!bytes) bytes = readOnce(path);
    if (!bytes) return std::nullopt;
    return parseUserFile(*bytes);
}

bool WriteUserFile(const QString& path, const QString& nick, const QString& password)
{
    const auto stored = protectPassword(path, password);
    // Without a protected form nothing is written, so the plain password does not go into the file
    // in its place.
    if (!stored) return false;
    // Owner-only from its first byte: it holds the stored password.
    return platform::replaceFile(path,
                                 platform::toCp1251(QString::fromLatin1(UserFileHeader) +
                                                    QStringLiteral("\r\n") + nick + QStringLiteral("\r\n") +
                                                    *stored + QStringLiteral("\r\n")),
                                 0600)
        .ok();
}

bool DeleteUserFile(const QString& path)
{
    forgetPassword(path);
    QFile::remove(path);
    // A file that was missing from the start also counts as deleted, so the answer rests on what
    // is left and not on what remove returned.
    return !QFile::exists(path);
}

std::optional<QString> passwordOfStored(const OnlineSettings& settings, const QString& path,
                                        const QString& pwc)
{
    if (isProtectedForm(pwc)) return revealPassword(path, pwc);
    // The older form: the program's own scrambler under the account key.
    return platform::fromCp1251(DecodeText(platform::toCp1251(pwc), settings.AccountKey));
}

} // namespace online
