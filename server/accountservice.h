#pragma once
// /account: accounts, sign-in, balances and transfers, profiles and game records.
#include "route.h"
#include "verifiedpasswords.h"

namespace server {

class Storage;

class AccountService
{
  public:
    AccountService(Storage& storage, qint64 startBalance);
    QList<FormRoute> routes();

  private:
    Reply userCreate(const Form& form);
    Reply userLogin(const Form& form);
    Reply readRatingTop10(const Form& form, const QString& key);
    Reply readRatingPlace(const Form& form, const QString& key);
    Reply readMemberCount();
    Reply readBalance(const Form& form);
    Reply changeBalance(const Form& form);
    Reply readProfile(const Form& form);
    Reply saveProfile(const Form& form);
    Reply readGame(const Form& form, const QString& key);
    Reply saveGame(const Form& form, const QString& key);
    Reply claimCyclePrize(const Form& form, const QString& nick, qint64 amount);

    // True when the nick names an account and the password is its own.
    bool signedIn(const QString& nick, const QString& password);

    Storage& m_storage;
    qint64 m_startBalance;
    VerifiedPasswords m_verified;
};

// The game's key in front of a field name ("crdbr4" of "crdbr4best"): the field that ends in
// the suffix with a key of 1 to 16 lower-case letters and digits before it, or nothing.
std::optional<QString> gameKeyOf(const Form& form, QByteArrayView suffix);

// The rated tables of the records service: the game's table id plus this (343 for 43).
inline constexpr int RatedTableOffset = 300;
// The Qors a place of a rated table earns at a cycle's end: 25 the first, 10 the next nine.
int cyclePrizeOf(int place);

// The club's rule for a nick (2 to 12 characters) or a city (up to 15): Latin letters, digits,
// ! ( ) , - . @ _ and the Cyrillic letters of code page 1251.
bool acceptableNick(const QString& nick);
bool acceptableCity(const QString& city);

} // namespace server
