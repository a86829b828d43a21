// The configuration page: its value reader under any key and count (the first byte gives the
// count, the text up to the first line break the key), and the paths the settings take from it,
// which must be web addresses.
#include "state/remoteconfig.h"
#include "platform/http.h"
#include "records/settingsfile.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const int count = data[0] % 8;
    const QString input = configPageText(fuzz::bytes(data + 1, size - 1));
    const qsizetype breakAt = input.indexOf(QLatin1Char('\n'));
    const QString key = breakAt < 0 ? QStringLiteral("WTGamesPath") : input.left(breakAt);
    const QString page = input.mid(breakAt + 1);

    if (const std::optional<QStringList> values = configValues(page, key, count)) {
        fuzz::require(values->size() <= count, "no more values than asked for");
        for (const QString& value : *values)
            fuzz::require(!value.contains(QLatin1Char('#')), "a value ends at '#'");
    }

    SharedState s = fuzz::resetState();
    static const ServiceSettings builtIn;
    ServiceSettings services = builtIn;
    applyRemoteConfiguration(page, services, s);
    for (const QString& url : {s.WorldTopTenUrl, s.StatisticsUrl})
        fuzz::require(url.isEmpty() || platform::isWebAddress(url), "a path taken is a web address");
    return 0;
}
