#pragma once
// Settings of the club account. The photo address is a service address like the others
// (ServiceSettings::PhotoBaseUrl: BRIDGE_SERVER_URL, then the configuration page); the helpers
// scramble and unscramble under ServiceSettings::ServiceAddressKey.
#include <QByteArray>
#include <QString>

namespace online {

// Owned by the main window and handed to the account file's readers.
struct OnlineSettings
{
    // The key of the older stored password of the account file.
    quint16 AccountKey = 0x2B6D;
};

// A scrambled setting in the clear.
QString deciphered(const QByteArray& scrambled);
QByteArray enciphered(const QString& plain);

} // namespace online
