#include "online/onlinesettings.h"

#include "shared/scrambler.h"
#include "shared/servicesettings.h"

namespace online {

QString deciphered(const QByteArray& scrambled)
{
    return QString::fromUtf8(DecodeText(scrambled, serviceSettings().ServiceAddressKey));
}

QByteArray enciphered(const QString& plain)
{
    return EncodeText(plain.toUtf8(), serviceSettings().ServiceAddressKey);
}

// The club's photo server answers on this machine until a deployment sets its own.
OnlineSettings::OnlineSettings()
    : PhotoBaseAddress(enciphered(QStringLiteral("http://127.0.0.1:8043/photos/"))),
      FtpHost(enciphered(QStringLiteral("127.0.0.1"))), FtpUser(enciphered(QStringLiteral("bridgephotos"))),
      FtpPassword(enciphered(QStringLiteral("Qor-photo-7f3a"))),
      FtpFolder(enciphered(QStringLiteral("/photos/")))
{
}

OnlineSettings& onlineSettings()
{
    static OnlineSettings settings;
    return settings;
}

} // namespace online
