#pragma once
// The account dialog's decisions as values: which buttons the field checks allow, how a rating
// and the balance are shown, when a transfer may go, how a profile field is cleaned.
#include <QString>

namespace online::ui {

// The account states of the main window: 1 signed out, 2 signed in, 3 playing for the rating.
constexpr int SignedOut = 1, SignedIn = 2, RatedGame = 3;

// The check results (1 bad, 2 with Cyrillic, 3 good) of the four account fields.
struct AccountChecks
{
    int nick = 1, city = 1, password = 1, email = 1;
};
AccountChecks checkAccountFields(const QString& nick, const QString& city, const QString& password,
                                 const QString& email);
// "Create an account": signed out, nick and city acceptable, password and e-mail good.
bool createAllowed(int accountState, const AccountChecks& c);
// "Login to account" / "Sign out": always when signed in, else with an acceptable nick and a good
// password.
bool loginAllowed(int accountState, const AccountChecks& c);

// A rating rounded to thousandths with a decimal comma and three digits: 12.5 -> "12,500".
QString RatingText(double rating);

// The font height and the drop of the balance figure by its size.
struct BalanceFont
{
    int height, drop;
};
BalanceFont balanceFont(int balance);

// The transfer button: signed in, something to send, a target that is not the own nick (letter
// case counts).
bool transferAllowed(bool signedIn, int balance, int amount, const QString& target, const QString& ownNick);
enum class TransferRefusal { None, NotEnough, Empty };
// What a transfer of amount from balance is refused for before any request.
TransferRefusal transferRefusal(int balance, int amount);

// A profile field as it is saved: every '$' and '~' becomes a blank.
QString cleanProfileField(QString text);

} // namespace online::ui
