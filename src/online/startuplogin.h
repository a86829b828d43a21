#pragma once
// The sign-in of the program's start from the account file.
#include "online/accountclient.h"
#include "online/accountrecords.h"

namespace online {

struct OnlineSettings;

// Reads the account file and logs in with it; the login's record replaces the user of `into`
// whatever the outcome. True when signed in. No message on any failure.
bool LoginFromUserFile(WebClient& client, const OnlineSettings& settings, const QString& address,
                       const QString& userFile, AccountData& into);

// Blanks, '#' and '$' of a stored password travel as '-'.
QString loginPassword(QString password);

} // namespace online
