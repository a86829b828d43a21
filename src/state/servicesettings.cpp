/*
 * Derives the service addresses from one host, read from the environment when a ServiceSettings is
 * constructed. Addresses in byte arrays are scrambled, those in strings stay plain. The remaining
 * methods build on these values: downgrades() compares schemes, and the URL helpers append encoded
 * names to the base addresses.
 */
#include "state/servicesettings.h"

#include "platform/scrambler.h"

#include <QUrl>

namespace {

// The club's services answer on this machine (bridge-server's default port) unless
// BRIDGE_SERVER_URL names a club's server, such as "https://club.example:8443".
QString serviceHost()
{
    QString host = qEnvironmentVariable("BRIDGE_SERVER_URL", QStringLiteral("http://127.0.0.1:8080"));
    // The paths added later start with a slash, so every trailing one is removed here to avoid
    // doubling it.
    while (host.endsWith(u'/'))
        host.chop(1);
    return host;
}

bool hasScheme(const QString& url, QLatin1String scheme)
{
    return url.startsWith(scheme, Qt::CaseInsensitive);
}

} // namespace

ServiceSettings::ServiceSettings()
{
    const QString host = serviceHost();
    // downgrades() reads this later to learn whether the club itself is on https.
    ClubBaseUrl = host;
    const auto scrambled = [&host](const char* path, quint16 key) {
        return EncodeText((host + QLatin1String(path)).toLatin1(), key);
    };
    ConfigPageAddress = scrambled("/config", ConfigPageKey);
    AddressEchoUrl = host + QStringLiteral("/get_ip");
    RouterHelpUrl = host + QStringLiteral("/help/router.html");
    DefaultWorldTopTenAddress = scrambled("/records", ServiceAddressKey);
    DefaultStatisticsAddress = scrambled("/stat", ServiceAddressKey);
    DefaultAccountAddress = scrambled("/account", ServiceAddressKey);
    NewsListAddress = scrambled("/news", ServiceAddressKey);
    NewsPageAddress = scrambled("/news", ServiceAddressKey);
    LobbyUrl = host + QStringLiteral("/lobby");
    DealStatisticsUrl = host + QStringLiteral("/dealstat");
    AdvertListUrl = host + QStringLiteral("/adverts");
    AddonBaseUrl = host + QStringLiteral("/addons/");
    PhotoBaseUrl = host + QStringLiteral("/photos/");
    OnlineHelpUrls = {host + QStringLiteral("/games/bridge.html"),
                      host + QStringLiteral("/games/cards.html")};
    MusicFolderUrl = host + QStringLiteral("/musik/");
}

bool ServiceSettings::downgrades(const QString& current, const QString& offered) const
{
    // An https club refuses an http offer even when `current` is http or empty. With both on http
    // the offer passes, and an offer without the http prefix is never a downgrade.
    const QLatin1String https("https://");
    return hasScheme(offered, QLatin1String("http://")) &&
           (hasScheme(current, https) || hasScheme(ClubBaseUrl, https));
}

QString ServiceSettings::addonUrl(const QString& name) const
{
    // Encoding also covers slashes, so "a b/c" becomes "a%20b%2Fc" and stays a single path
    // segment.
    return AddonBaseUrl + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString ServiceSettings::photoUrl(const QString& nick) const
{
    // The suffix is added after encoding: "Al B" ends as "Al%20B.jpg".
    return PhotoBaseUrl + QString::fromLatin1(QUrl::toPercentEncoding(nick)) + QStringLiteral(".jpg");
}
