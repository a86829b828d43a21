#pragma once
// The radio's files: the station list ("QorRadio.rad", or "QorRadio.ser" as downloaded) and the
// settings file "QorRadio.ini", both code page 1251 text.
//
// A station line is "CCC#IIIIIII#name#country#address#logo": the country code, the station's
// seven-character id (characters 5-11), then the fields 2..5 between '#'. A line that starts
// with '#' is a comment. The settings file has seven lines: name, address, country, logo, "1"
// when on, the volume and the country filter.
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

#include "state/state.h"

namespace extras {

struct ExtrasSettings;

struct RadioCountry
{
    const char* code;
    const char* name;
    // Its flag: the place in the country tables (continent 1..6, index).
    int continent, index;
};
inline constexpr int RadioCountryCount = 28;
// The country filter's table, by index 0..27; the names are shown as they stand.
extern const std::array<RadioCountry, RadioCountryCount> RadioCountries;

struct Station
{
    QByteArray countryCode; // characters 1-3
    QByteArray id;          // characters 5-11
    QString name, country;
    QByteArray url;
    QString logo; // empty when the line has no logo field
};

// The station lines of a list file, comments and blank lines left out.
QList<Station> ParseStationList(const QByteArray& file);
// The stations that pass filter 1..28 (entry filter - 1 of the country table); none for a
// filter outside it.
QList<Station> StationsOfCountry(const QList<Station>& stations, int filter);

// The values of the settings file over the defaults; line 5 is on only when it is exactly "1",
// and a volume or filter line that is not a number leaves the default. The volume is held in
// 0..100 and the filter in the table.
TRadio ReadRadioSettings(const QList<QByteArray>& lines, TRadio defaults);
// The seven lines of the settings file.
QList<QByteArray> RadioSettingsLines(const TRadio& radio);

// The default station as the settings give it, off, volume 30, filter 0.
TRadio DefaultRadio(const ExtrasSettings& settings);
// The volume display's picture number 0..10 for a volume: 0 for 0, 1 for 1-10, ... 10 for 91-100.
int VolumePictureNumber(int volume);

} // namespace extras
