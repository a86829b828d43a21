/*
 * Finds photo slots by number and picks the password for writes under a nick.
 */
#include "online/accountrecords.h"

namespace online {

QImage* PhotoSlots::slot(int number)
{
    // A number's position here is its index in m_pictures: 11 gives picture 3.
    static constexpr int Numbers[] = {1, 2, 3, 11, 12, 13, 14};
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        if (Numbers[i] == number) return &m_pictures[i];
    return nullptr;
}

QString ownPasswordFor(const AccountData& account, const QString& nick)
{
    const TQorUser& u = account.User;
    // The empty nick is ruled out first, because it would match an account whose Nick is still
    // empty.
    return !nick.isEmpty() && u.Nick == nick ? u.Pw : QString();
}

} // namespace online
