#pragma once
// The club account operations. Each is one blocking request on the shared client; every failure
// (no connection, time-out, an HTTP error status, a token that does not convert) comes back in
// the result, never as an exception, and nothing here shows a message.
#include "online/accountrecords.h"
#include "online/webclient.h"

#include <optional>

namespace online {

// UserCreate's result.
enum class CreateResult { Created = 0, NickTaken = 1, Failed = 2 };

struct LoginResult
{
    bool ok = false;
    TQorUser user; // the nick and password given, the rest filled from the reply or placeholders
};

struct NumberResult
{
    int value = -1;
    bool ok = false;
};

struct Top10Result
{
    bool ok = false;
    RatingTable rows; // cleared rows where the reply had none
};

struct GameResult
{
    bool ok = false;
    TQorGame game;
};

CreateResult UserCreate(WebClient& client, const QString& address, const TQorUser& user);
// `base` gives the fields a login leaves alone (PwC and Info).
LoginResult UserLogin(WebClient& client, const QString& address, const QString& nick, const QString& password,
                      const TQorUser& base = {});
Top10Result ReadRatingTop10(WebClient& client, const QString& address, const QString& key);
NumberResult ReadRatingPlace(WebClient& client, const QString& address, const QString& key, double rating);
NumberResult ReadMemberCount(WebClient& client, const QString& address);
NumberResult ReadBalance(WebClient& client, const QString& address, const QString& nick);
// Moves a positive amount from the signed-in account (ownNick, ownPassword) to nick.
bool ChangeBalance(WebClient& client, const QString& address, const QString& nick, int amount,
                   const QString& ownNick, const QString& ownPassword);
// The profile with the fields the reply carries replaced; nothing on "no" or a failure.
std::optional<TInfo14> ReadProfile(WebClient& client, const QString& address, const QString& nick,
                                   const TInfo14& previous);
bool SaveProfile(WebClient& client, const QString& address, const QString& nick, const QString& password,
                 const TInfo14& info);
// `previous` gives the fields a read leaves alone. A reply without the record's payload fails.
GameResult ReadGame(WebClient& client, const QString& address, const QString& nick, const QString& password,
                    const QString& key, const TQorGame& previous = {});
bool SaveGame(WebClient& client, const QString& address, const QString& nick, const QString& password,
              const QString& key, const TQorGame& game);

// The account service address (SharedState::AccountAddress, scrambled), deciphered.
QString accountAddress(const QString& scrambledAddress);

} // namespace online
