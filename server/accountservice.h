#pragma once
// /account: accounts, sign-in, balances and transfers, profiles and game records.
#include "route.h"

#include <QHash>

namespace server {

class Credentials;
class Storage;

class AccountService
{
  public:
    // ratedGames: each game key's score table id; its completed rated cycles go to that id + 300.
    AccountService(Storage& storage, Credentials& credentials, qint64 startBalance,
                   QHash<QString, int> ratedGames);
    QList<FormRoute> routes();

  private:
    Reply userCreate(const Form& form);
    Reply userLogin(const Request& request);
    Reply readRatingTop10(const Form& form, const QString& key);
    Reply readRatingPlace(const Form& form, const QString& key);
    Reply readMemberCount();
    Reply readBalance(const Form& form);
    Reply changeBalance(const Request& request);
    Reply readProfile(const Form& form);
    Reply saveProfile(const Request& request);
    Reply readGame(const Request& request, const QString& key);
    Reply saveGame(const Request& request, const QString& key);
    Reply claimCyclePrize(const Form& form, const QString& nick, qint64 amount);

    // True when the form's nick field names an account and its password field is its own.
    bool signedIn(const Request& request, QByteArrayView nickField, QByteArrayView passwordField);

    Storage& m_storage;
    Credentials& m_credentials;
    qint64 m_startBalance;
    QHash<QString, int> m_ratedGames;
};

// The game's key in front of a field name ("crdbr4" of "crdbr4best"): the field that ends in
// the suffix with a key of 1 to 16 lower-case letters and digits before it, or nothing.
std::optional<QString> gameKeyOf(const Form& form, QByteArrayView suffix);

// The Qors a place of a rated table earns at a cycle's end: 25 the first, 10 the next nine.
int cyclePrizeOf(int place);

// The club's rule for a nick (2 to 12 characters) or a city (up to 15): Latin letters, digits,
// ! ( ) , - . @ _ and the Cyrillic letters of code page 1251.
bool acceptableNick(const QString& nick);
bool acceptableCity(const QString& city);

} // namespace server
