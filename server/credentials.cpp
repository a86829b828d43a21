/*
 * Checks a nick and password against the stored digest, with a throttle in front and a memory of
 * verified passwords to spare repeated digest checks. The throttle is asked before the database
 * is.
 */
#include "credentials.h"

#include "passwords.h"
#include "platform/cp1251.h"
#include "storage.h"

namespace server {

Credentials::Credentials(Storage& storage) : m_storage(storage) {}

bool Credentials::isAccount(const QString& nick)
{
    const auto rows = m_storage.select("SELECT nick FROM accounts WHERE nick = ?", {nick});
    return rows && !rows->isEmpty();
}

bool Credentials::signedIn(const QString& nick, const QString& password, const QString& address)
{
    if (!m_throttle.mayTry(nick, address)) return false;
    const auto rows = m_storage.select("SELECT password_digest FROM accounts WHERE nick = ?", {nick});
    // A failed read is not counted as a wrong password.
    if (!rows) return false;
    if (rows->isEmpty()) {
        m_throttle.failed(nick, address);
        return false;
    }
    const QByteArray digest = rows->first().at(0).toString().toLatin1();
    const QByteArray bytes = platform::toCp1251(password);
    // The digest just read is part of the lookup, so a password verified against an earlier digest
    // does not pass on that memory.
    if (m_verified.contains(nick, digest, bytes)) return true;
    if (!passwordMatches(digest, bytes)) {
        m_throttle.failed(nick, address);
        return false;
    }
    m_verified.remember(nick, digest, bytes);
    m_throttle.succeeded(nick);
    return true;
}

} // namespace server
