/*
 * Builds the default service addresses from one base: all are scrambled under a key except the
 * echo address, which stays plain text.
 */
#include "shared/servicesettings.h"

#include "shared/scrambler.h"

namespace {

// The club's services answer on this machine until a deployment sets its own host.
constexpr char ServiceHost[] = "http://127.0.0.1:8043/";

QByteArray scrambled(const char* path, quint16 key)
{
    // ServiceHost already ends in a slash, so `path` must start without one: "stat/" gives the
    // base followed by "stat/".
    return EncodeText(QByteArray(ServiceHost) + path, key);
}

} // namespace

ServiceSettings::ServiceSettings()
    : ConfigPageAddress(scrambled("config.txt", ConfigPageKey)),
      AddressEchoUrl(QString::fromLatin1(ServiceHost) + QStringLiteral("get_ip.php")),
      DefaultWorldTopTenAddress(scrambled("top10/", ServiceAddressKey)),
      DefaultStatisticsAddress(scrambled("stat/", ServiceAddressKey)),
      DefaultAccountAddress(scrambled("account", ServiceAddressKey))
{
}

ServiceSettings& serviceSettings()
{
    static ServiceSettings settings;
    return settings;
}
