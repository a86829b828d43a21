#pragma once
// Which nicks, cities, passwords and e-mail addresses the club takes. Results: 1 not acceptable,
// 2 acceptable and holding a Cyrillic letter, 3 acceptable without one.
#include <QString>

namespace online {

constexpr int NickMaxLength = 12;
constexpr int CityMaxLength = 15;
constexpr int PasswordMaxLength = 12;
constexpr int PasswordMinLength = 4;
constexpr int EMailMaxLength = 30;

// mode 0 one typed character, 1 a nick, 2 a city.
int CheckNickText(const QString& text, int mode);
// The account dialog's fields: mode 0 one typed character, 1 nick, 2 city, 3 password, 4 e-mail.
// Only a city or a typed character may hold Cyrillic letters.
int CheckAccountField(const QString& text, int mode);

} // namespace online
