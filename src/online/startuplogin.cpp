/*
 * Signs in with the nick and password kept in the account file and writes the outcome into the
 * account data; when the file cannot be read, the user record stays as it was.
 */
#include "online/startuplogin.h"

#include "online/userfile.h"

namespace online {

QString loginPassword(QString password)
{
    for (QChar& c : password)
        if (c == QLatin1Char(' ') || c == QLatin1Char('#') || c == QLatin1Char('$')) c = QLatin1Char('-');
    return password;
}

bool LoginFromUserFile(WebClient& client, const OnlineSettings& settings, const QString& address,
                       const QString& userFile, AccountData& a)
{
    a.AccountFileSaved = false;
    const auto file = ReadUserFile(userFile);
    if (!file) return false;
    a.AccountFileSaved = true;
    a.User.Nick = file->Nick;
    a.User.PwC = file->PwC;
    // A stored password that cannot be recovered does not stop the login, which then goes on with
    // an empty one.
    const QString password =
        loginPassword(passwordOfStored(settings, userFile, file->PwC).value_or(QString()));
    const LoginResult login = UserLogin(client, address, file->Nick, password, a.User);
    a.User = login.user;
    a.PasswordFromFile = true;
    return login.ok;
}

} // namespace online
