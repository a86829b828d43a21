#pragma once
// The account file "QorUser.qor": three lines (header, nick, the password's stored form), each
// ended by CR LF, in code page 1251, in the folder shared with the maker's other games.
#include <QString>
#include <optional>

namespace online {

struct OnlineSettings;

inline constexpr const char* UserFileName = "QorUser.qor";
inline constexpr const char* UserFileHeader = "Qor User File";

// The parent folder of the program folder + "QorUser.qor".
QString userFilePath();

struct UserFile
{
    QString Nick;
    QString PwC;
};

// Nothing when the file is missing, cannot be opened (tried twice) or its first line is not the
// header, compared exactly; missing lines read as empty texts.
std::optional<UserFile> ReadUserFile(const QString& path);
// The lines of a file's bytes, as ReadUserFile takes them.
std::optional<UserFile> parseUserFile(const QByteArray& bytes);
// Writes the file with the password in protected form; false when nothing could be written.
bool WriteUserFile(const QString& path, const QString& nick, const QString& password);
// Removes the file and its protected password; true when no file is left.
bool DeleteUserFile(const QString& path);
// The password of a stored form: a protected one, or the older scrambled one (under the account
// key of `settings`); nothing when it cannot be read back.
std::optional<QString> passwordOfStored(const OnlineSettings& settings, const QString& path,
                                        const QString& pwc);

} // namespace online
