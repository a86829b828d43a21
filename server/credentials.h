#pragma once
// Whether a request speaks for a member: the nick names an account and the password is its
// own. Every service that writes in a member's name asks here, so that sign-ins are slowed
// after failures alike everywhere (signinthrottle.h).
#include "signinthrottle.h"
#include "verifiedpasswords.h"

#include <QString>

namespace server {

class Storage;

class Credentials
{
  public:
    explicit Credentials(Storage& storage);

    // True when the nick names an account (whatever the password).
    bool isAccount(const QString& nick);
    // True when the nick names an account and the password is its own. address: the
    // connection's, for the slowing of failed tries.
    bool signedIn(const QString& nick, const QString& password, const QString& address);

  private:
    Storage& m_storage;
    VerifiedPasswords m_verified;
    SignInThrottle m_throttle;
};

} // namespace server
