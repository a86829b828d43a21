#include "extras/radiolists.h"

#include <algorithm>

#include "extras/extrassettings.h"
#include "platform/cp1251.h"

namespace extras {

const std::array<RadioCountry, RadioCountryCount> RadioCountries{{
    {"RUS", "Russian Federation"},
    {"UA0", "Ukraine"},
    {"BEL", "Belarus"},
    {"MOL", "Moldova"},
    {"EST", "Estonia"},
    {"LAT", "Latvia"},
    {"LIT", "Lithuania"},
    {"ARM", "Armenia"},
    {"GEO", "Georgia"},
    {"AZE", "Azerbaijan"},
    {"KZ0", "Kazakhstan"},
    {"UZ0", "Uzbekistan"},
    {"USA", "USA"},
    {"CAN", "Canada"},
    {"UK0", "United Kingdom"},
    {"AUS", "Australia"},
    {"DE0", "Deutschland"},
    {"FRA", "France"},
    {"ITA", "Italy"},
    {"NED", "Netherlands"},
    {"SWE", "Sweden"},
    {"CZ0", "Czech Republic"},
    {"ESP", "Spain"},
    {"BRA", "Brazil"},
    {"IND", "India"},
    {"CHI", "China"},
    {"JAP", "Japan"},
    {"SK0", "South Korea"},
}};

namespace {

std::optional<int> decimal(const QByteArray& line)
{
    bool ok = false;
    const int value = line.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QList<Station> ParseStationList(const QByteArray& file)
{
    QList<Station> stations;
    for (QByteArray line : file.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> fields = line.split('#');
        const auto field = [&](int i) { return i < fields.size() ? fields[i] : QByteArray(); };
        stations.append({line.left(3), line.mid(4, 7), platform::fromCp1251(field(2)),
                         platform::fromCp1251(field(3)), field(4), platform::fromCp1251(field(5))});
    }
    return stations;
}

QList<Station> StationsOfCountry(const QList<Station>& stations, int filter)
{
    QList<Station> passing;
    if (filter < 1 || filter > RadioCountryCount) return passing;
    const QByteArray code(RadioCountries[static_cast<std::size_t>(filter - 1)].code);
    std::copy_if(stations.begin(), stations.end(), std::back_inserter(passing),
                 [&](const Station& s) { return s.countryCode == code; });
    return passing;
}

TRadio ReadRadioSettings(const QList<QByteArray>& lines, TRadio defaults)
{
    TRadio r = std::move(defaults);
    const auto line = [&](int n) { return n <= lines.size() ? lines[n - 1] : QByteArray(); };
    if (lines.size() >= 1) r.Name = platform::fromCp1251(line(1));
    if (lines.size() >= 2) r.URL = line(2);
    if (lines.size() >= 3) r.Country = platform::fromCp1251(line(3));
    if (lines.size() >= 4) r.Resurs = platform::fromCp1251(line(4));
    if (lines.size() >= 5) r.Enabled = line(5) == "1";
    if (const auto volume = decimal(line(6)))
        r.Volume = static_cast<std::uint8_t>(std::clamp(*volume, 0, 100));
    if (const auto filter = decimal(line(7)))
        r.KakStations = static_cast<std::uint8_t>(std::clamp(*filter, 0, RadioCountryCount - 1));
    return r;
}

QList<QByteArray> RadioSettingsLines(const TRadio& radio)
{
    return {platform::toCp1251(radio.Name),
            radio.URL,
            platform::toCp1251(radio.Country),
            platform::toCp1251(radio.Resurs),
            radio.Enabled ? QByteArrayLiteral("1") : QByteArrayLiteral("0"),
            QByteArray::number(radio.Volume),
            QByteArray::number(radio.KakStations)};
}

TRadio DefaultRadio()
{
    TRadio r;
    r.Name = extrasSettings().DefaultStationName;
    r.URL = extrasSettings().DefaultStationUrl;
    return r;
}

int VolumePictureNumber(int volume)
{
    return (std::clamp(volume, 0, 100) + 9) / 10;
}

} // namespace extras
