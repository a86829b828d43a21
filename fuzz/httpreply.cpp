// Reply bodies of the web requests: the configuration page as the news, games-path and service
// path look-ups read it, and the address-echo page.
#include "state/remoteconfig.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body = fuzz::bytes(data, size);
    const std::optional<QString> page = configPageText(body);

    NewsInfo news;
    fuzz::require(parseNewsInfo(page, NewsKeys{}, news) == 0, "a page that came is read");
    for (int which : {1, 2}) {
        bool gamesOpen = true;
        fuzz::require(!parseGamesPath(page, which, gamesOpen).contains(QLatin1Char('#')),
                      "a path ends at '#'");
    }
    for (const QString& key : {QStringLiteral("StatPath"), QStringLiteral("AccPath")})
        fuzz::require(!parseServicePath(page, key).contains(QLatin1Char('#')), "a path ends at '#'");

    const QString address = externalAddressText(body);
    fuzz::require(address.isEmpty() || address.endsWith(QLatin1Char('\n')), "every line ends with a break");
    return 0;
}
