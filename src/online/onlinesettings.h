#pragma once
// Settings of the club account: the photo address and the FTP account the own photo is uploaded
// to, all kept scrambled (EncodeText under ServiceSettings::ServiceAddressKey) and deciphered
// only for the call that needs them.
#include <QByteArray>
#include <QString>

namespace online {

struct OnlineSettings
{
    QByteArray PhotoBaseAddress;
    QByteArray FtpHost;
    QByteArray FtpUser;
    QByteArray FtpPassword;
    QByteArray FtpFolder;
    int FtpPort = 21;
    // The key of the older stored password of the account file.
    quint16 AccountKey = 0x2B6D;

    // The built-in values.
    OnlineSettings();
};

OnlineSettings& onlineSettings();

// A scrambled setting in the clear.
QString deciphered(const QByteArray& scrambled);
QByteArray enciphered(const QString& plain);

} // namespace online
