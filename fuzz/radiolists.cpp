// The radio's station list and settings file: any bytes as either, and the settings written
// back from what was read read the same.
#include "extras/radiolists.h"
#include "extras/extrassettings.h"
#include "support.h"

// Feeds the same bytes to two independent readers, first as a station list, then cut into lines as
// a settings file. The settings read are written out and read once more, and the two results
// compared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QList<extras::Station> stations = extras::ParseStationList(input);
    // Runs two values past the highest filter the settings may hold, RadioCountryCount - 1, so
    // out-of-range filters are tried too.
    for (int filter = 0; filter <= extras::RadioCountryCount + 1; ++filter)
        fuzz::require(extras::StationsOfCountry(stations, filter).size() <= stations.size(),
                      "a filter only drops");
    for (const extras::Station& s : stations)
        fuzz::require(s.id.size() <= 7 && s.countryCode.size() <= 3, "id and code have their widths");

    QList<QByteArray> lines = input.split('\n');
    // Splitting "a\r\nb" at '\n' leaves "a\r" and "b"; one '\r' is cut from each line's end.
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    static const TRadio defaults = extras::DefaultRadio(extras::ExtrasSettings{ServiceSettings{}});
    const TRadio read = extras::ReadRadioSettings(lines, defaults);
    fuzz::require(read.Volume <= 100 && read.KakStations < extras::RadioCountryCount,
                  "volume and filter held");
    // Starts from a blank TRadio, not the defaults, so a value missing from the written lines
    // isn't filled in from them.
    const TRadio again = extras::ReadRadioSettings(extras::RadioSettingsLines(read), TRadio{});
    fuzz::require(again.Volume == read.Volume && again.KakStations == read.KakStations &&
                      again.Enabled == read.Enabled,
                  "the settings written read back the same");
    return 0;
}
