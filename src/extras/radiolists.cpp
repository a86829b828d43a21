/*
 * Turns the station list and the settings file into values and back, without touching files or the
 * network itself. Station lines are cut by position for the code and id and by '#' for the rest,
 * and the code then selects the stations of one table row. Settings are read line by line over a
 * TRadio of defaults and written in the same order, so reader and writer must change together.
 */
#include "extras/radiolists.h"

#include <algorithm>

#include "extras/extrassettings.h"
#include "platform/cp1251.h"

namespace extras {

// The order of the rows is part of the file format: the settings store a row by its index, so
// inserting or moving one changes what saved filters mean.
const std::array<RadioCountry, RadioCountryCount> RadioCountries{{
    {"RUS", "Russian Federation", 1, 1},
    {"UA0", "Ukraine", 1, 46},
    {"BEL", "Belarus", 1, 5},
    {"MOL", "Moldova", 1, 32},
    {"EST", "Estonia", 1, 12},
    {"LAT", "Latvia", 1, 26},
    {"LIT", "Lithuania", 1, 28},
    {"ARM", "Armenia", 2, 2},
    {"GEO", "Georgia", 2, 13},
    {"AZE", "Azerbaijan", 2, 3},
    {"KZ0", "Kazakhstan", 2, 22},
    {"UZ0", "Uzbekistan", 2, 49},
    {"USA", "USA", 3, 34},
    {"CAN", "Canada", 3, 9},
    {"UK0", "United Kingdom", 1, 48},
    {"AUS", "Australia", 5, 2},
    {"DE0", "Deutschland", 1, 16},
    {"FRA", "France", 1, 15},
    {"ITA", "Italy", 1, 24},
    {"NED", "Netherlands", 1, 34},
    {"SWE", "Sweden", 1, 44},
    {"CZ0", "Czech Republic", 1, 10},
    {"ESP", "Spain", 1, 43},
    {"BRA", "Brazil", 4, 3},
    {"IND", "India", 2, 15},
    {"CHI", "China", 2, 10},
    {"JAP", "Japan", 2, 20},
    {"SK0", "South Korea", 2, 40},
}};

namespace {

// Spaces around the number are allowed; an empty line or trailing text such as "30%" gives no
// value.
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
        // Lists with Windows line ends leave a '\r' after the split; it has to go before the blank
        // test and the last field.
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> fields = line.split('#');
        // A short line still gives a station, with empty texts for the fields it lacks.
        const auto field = [&](int i) { return i < fields.size() ? fields[i] : QByteArray(); };
        // "ITA#0000012#Alfa#Italy" gives code ITA, id 0000012, name Alfa, country Italy, and an
        // empty address and logo.
        stations.append({line.left(3), line.mid(4, 7), platform::fromCp1251(field(2)),
                         platform::fromCp1251(field(3)), field(4), platform::fromCp1251(field(5))});
    }
    return stations;
}

QList<Station> StationsOfCountry(const QList<Station>& stations, int filter)
{
    QList<Station> passing;
    // Filters here count from 1 while the table counts from 0: 19 selects row 18, ITA. The test
    // also keeps 0 from reaching row -1.
    if (filter < 1 || filter > RadioCountryCount) return passing;
    const QByteArray code(RadioCountries[static_cast<std::size_t>(filter - 1)].code);
    std::copy_if(stations.begin(), stations.end(), std::back_inserter(passing),
                 [&](const Station& s) { return s.countryCode == code; });
    return passing;
}

TRadio ReadRadioSettings(const QList<QByteArray>& lines, TRadio defaults)
{
    TRadio r = std::move(defaults);
    // Counts lines from 1. A missing line comes back empty, which decimal() refuses, so a short
    // file keeps the default volume and filter.
    const auto line = [&](int n) { return n <= lines.size() ? lines[n - 1] : QByteArray(); };
    // A line that is present but empty does replace the default; only a missing one leaves it.
    if (lines.size() >= 1) r.Name = platform::fromCp1251(line(1));
    if (lines.size() >= 2) r.URL = line(2);
    if (lines.size() >= 3) r.Country = platform::fromCp1251(line(3));
    if (lines.size() >= 4) r.Resurs = platform::fromCp1251(line(4));
    if (lines.size() >= 5) r.Enabled = line(5) == "1";
    // Held to the range before the narrowing: 300 becomes 100, where a direct cast to eight bits
    // would give 44.
    if (const auto volume = decimal(line(6)))
        r.Volume = static_cast<std::uint8_t>(std::clamp(*volume, 0, 100));
    // The file holds the table index 0..27, so 99 becomes 27.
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

TRadio DefaultRadio(const ExtrasSettings& settings)
{
    // Only name and address come from the settings; the other values are those a new TRadio starts
    // with.
    TRadio r;
    r.Name = settings.DefaultStationName;
    r.URL = settings.DefaultStationUrl;
    return r;
}

int VolumePictureNumber(int volume)
{
    // Adding 9 rounds up, so a volume that is not 0 never shows picture 0: 45 gives 54 / 10 = 5.
    return (std::clamp(volume, 0, 100) + 9) / 10;
}

} // namespace extras
