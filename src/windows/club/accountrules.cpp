/*
 * Turns field checks, balances and names into answers, texts and sizes, keeping no state between
 * calls. The field checks go to CheckAccountField, whose number tells it the field: 1 nick, 2
 * city, 3 password, 4 e-mail.
 */
#include "windows/club/accountrules.h"

#include <cmath>

#include "online/nickrules.h"

namespace online::ui {

AccountChecks checkAccountFields(const QString& nick, const QString& city, const QString& password,
                                 const QString& email)
{
    return {CheckAccountField(nick, 1), CheckAccountField(city, 2), CheckAccountField(password, 3),
            CheckAccountField(email, 4)};
}

bool createAllowed(int accountState, const AccountChecks& c)
{
    return accountState == SignedOut && c.nick >= 2 && c.city >= 2 && c.password == 3 && c.email == 3;
}

bool loginAllowed(int accountState, const AccountChecks& c)
{
    return accountState > SignedOut || (c.nick >= 2 && c.password == 3);
}

QString RatingText(double rating)
{
    // QString::number writes a point in any locale, so the replacement finds it: 1234.5678 becomes
    // "1234,568".
    QString text = QString::number(std::round(rating * 1000.0) / 1000.0, 'f', 3);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

BalanceFont balanceFont(int balance)
{
    // Half the height plus the drop stays 24 (48/2 + 0, 36/2 + 6, 24/2 + 12), which keeps the
    // figure's middle level.
    if (balance <= 9) return {48, 0};
    if (balance <= 99) return {44, 2};
    if (balance <= 999) return {40, 4};
    if (balance <= 9999) return {36, 6};
    if (balance <= 99999) return {32, 8};
    if (balance <= 999999) return {28, 10};
    return {24, 12};
}

bool transferAllowed(bool signedIn, int balance, int amount, const QString& target, const QString& ownNick)
{
    return signedIn && balance >= 1 && amount >= 1 && !target.isEmpty() && target != ownNick;
}

TransferRefusal transferRefusal(int balance, int amount)
{
    // Tested first, so that 0 from a balance of 0 is Empty.
    if (amount <= 0) return TransferRefusal::Empty;
    if (balance < amount) return TransferRefusal::NotEnough;
    return TransferRefusal::None;
}

QString cleanProfileField(QString text)
{
    text.replace(QLatin1Char('$'), QLatin1Char(' '));
    text.replace(QLatin1Char('~'), QLatin1Char(' '));
    return text;
}

} // namespace online::ui
