#pragma once
// The password of the account file in a form that only this user can read back: kept in the
// desktop keyring where one answers, else sealed with a random key in an owner-only key file
// beside the account file. The file then holds only a marked reference or the sealed text.
#include <QString>
#include <optional>

namespace online {

enum class VaultKind { Keyring, KeyFile };

// The stored form of the password for the account file at `accountFile`; nothing when neither
// the keyring nor the key file can be written.
std::optional<QString> protectPassword(const QString& accountFile, const QString& password,
                                       VaultKind preferred = VaultKind::Keyring);
// The password of a stored form of either protected kind; nothing for any other text.
std::optional<QString> revealPassword(const QString& accountFile, const QString& stored);
// Removes what protectPassword left in the keyring or the key file.
void forgetPassword(const QString& accountFile);
// True when the text is a protected form (it carries one of the markers).
bool isProtectedForm(const QString& stored);
// The owner-only key file beside the account file at `accountFile`.
QString keyFilePath(const QString& accountFile);

} // namespace online
