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

OnlineSettings& onlineSettings()
{
    static OnlineSettings settings;
    return settings;
}

} // namespace online
