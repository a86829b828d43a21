/*
 * Feeds short literal texts to the radio code and checks the results. The station tests share one
 * list, parse it afresh and then look at the fields or filter by country number. The settings
 * tests read lines over a default radio, so a missing or unreadable line shows up as the default
 * value, and a written radio goes through the reader again.
 */
#include "extras/radiolists.h"

#include <gtest/gtest.h>

#include "extras/extrassettings.h"

using namespace extras;

namespace {

// Line ends are mixed on purpose, CRLF and LF. The comment and the blank line yield no station,
// the USA line has no sixth field, and the two stations sharing RUS0001 are both kept, which makes
// three.
const QByteArray List = "# comment line\r\n"
                        "RUS#RUS0001#Avto#Russian Federation#http://a.example/1#RRADIO_LOGO_A\r\n"
                        "USA#USA0001#Jazz#USA#http://j.example/1\r\n"
                        "\r\n"
                        "RUS#RUS0001#Avto 2#Russian Federation#http://a.example/2#RRADIO_LOGO_B\n";

} // namespace

TEST(RadioLists, StationLinesAndTheirFields)
{
    const QList<Station> stations = ParseStationList(List);
    ASSERT_EQ(stations.size(), 3);
    EXPECT_EQ(stations[0].id, QByteArray("RUS0001"));
    EXPECT_EQ(stations[0].name, QStringLiteral("Avto"));
    EXPECT_EQ(stations[0].url, QByteArray("http://a.example/1"));
    EXPECT_EQ(stations[0].logo, QStringLiteral("RRADIO_LOGO_A"));
    EXPECT_TRUE(stations[1].logo.isEmpty());
}

TEST(RadioLists, FilterByCountryOfTheTable)
{
    const QList<Station> stations = ParseStationList(List);
    EXPECT_EQ(StationsOfCountry(stations, 1).size(), 2);  // Russian Federation
    EXPECT_EQ(StationsOfCountry(stations, 13).size(), 1); // USA
    EXPECT_TRUE(StationsOfCountry(stations, 2).isEmpty());
    EXPECT_TRUE(StationsOfCountry(stations, 0).isEmpty());
    // 29 lies above 27, the highest filter the settings reader lets through, and must still give
    // an empty list.
    EXPECT_TRUE(StationsOfCountry(stations, 29).isEmpty());
}

TEST(RadioLists, SettingsLinesOverTheDefaults)
{
    const struct
    {
        QList<QByteArray> lines;
        bool enabled;
        int volume, filter;
    } cases[] = {
        {{"N", "U", "C", "R", "1", "70", "12"}, true, 70, 12},
        {{"N", "U", "C", "R", "true", "30", "0"}, false, 30, 0},
        {{"N", "U", "C", "R", "", "x", ""}, false, 30, 0},
        {{"N", "U", "C", "R", "0", "250", "99"}, false, 100, 27},
        {{"N", "U", "C", "R", "1", "-5", "-1"}, true, 0, 0},
        {{"N", "U"}, false, 30, 0},
    };
    for (const auto& c : cases) {
        const TRadio r = ReadRadioSettings(c.lines, DefaultRadio(ExtrasSettings{ServiceSettings{}}));
        EXPECT_EQ(r.Enabled, c.enabled) << c.lines.join('|').constData();
        EXPECT_EQ(r.Volume, c.volume) << c.lines.join('|').constData();
        EXPECT_EQ(r.KakStations, c.filter) << c.lines.join('|').constData();
    }
}

TEST(RadioLists, SettingsWrittenAreReadBack)
{
    TRadio r = DefaultRadio(ExtrasSettings{ServiceSettings{}});
    r.Name = QStringLiteral("Радио Маяк");
    r.Enabled = true;
    r.Volume = 60;
    r.KakStations = 5;
    const QList<QByteArray> lines = RadioSettingsLines(r);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[4], QByteArray("1"));
    // Read over a plain TRadio, so the defaults r began with cannot stand in for a line that was
    // not written.
    const TRadio back = ReadRadioSettings(lines, TRadio{});
    EXPECT_EQ(back.Name, r.Name);
    EXPECT_EQ(back.URL, r.URL);
    EXPECT_EQ(back.Volume, 60);
    EXPECT_EQ(back.KakStations, 5);
}

TEST(RadioLists, VolumePictures)
{
    // Tens rounded up: 11 gives picture 2 and 91 gives 10, while 0 has a picture to itself.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {30, 3}, {91, 10}, {100, 10}};
    for (const auto& [volume, picture] : cases)
        EXPECT_EQ(VolumePictureNumber(volume), picture) << volume;
}
