/*
 * Converts settings between plain text and scrambled UTF-8 bytes; both directions must use the
 * same key to match.
 */
#include "online/onlinesettings.h"

#include "platform/scrambler.h"
#include "state/servicesettings.h"

namespace online {

QString deciphered(const QByteArray& scrambled)
{
    return QString::fromUtf8(DecodeText(scrambled, ServiceSettings::ServiceAddressKey));
}

QByteArray enciphered(const QString& plain)
{
    return EncodeText(plain.toUtf8(), ServiceSettings::ServiceAddressKey);
}

} // namespace online
