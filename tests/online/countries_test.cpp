/*
 * Checks the six country tables through their two ways in: a continent number with a row index,
 * and the text code that joins the two, such as "6-012". Row 0 of each table is "Unknown", and
 * lookups that miss fall back to that name, so callers get a row to show in either case.
 */
#include "online/countries.h"

#include <gtest/gtest.h>

using namespace online;

namespace {

TEST(Countries, TablesHaveTheirRowCounts)
{
    // In the order of continents 1 to 6. The counts include row 0, so the last index is one less:
    // 15 rows end at 14.
    const int counts[] = {49, 52, 36, 15, 24, 55};
    for (int continent = 1; continent <= ContinentCount; ++continent) {
        EXPECT_EQ(countryRowCount(continent), counts[continent - 1]);
        EXPECT_EQ(countryOf(continent, 0).name, QString("Unknown"));
        // 60 lies beyond the longest table, which has 55 rows.
        EXPECT_EQ(countryOf(continent, 60).name, QString("Unknown"));
        EXPECT_EQ(countryOf(continent, 60).token, QString("Unknown"));
    }
    EXPECT_EQ(countryRowCount(0), 0);
    EXPECT_EQ(countryRowCount(7), 0);
}

TEST(Countries, TokensFollowTheRuleOrTheirOwn)
{
    struct Case
    {
        CountryRow (*table)(int);
        int index;
        const char* name;
        const char* token;
    };
    // By the rule a blank becomes '_', as in "Congo_Republic"; rows such as "UAE" carry a token of
    // their own.
    const Case cases[] = {{CountryOfEurope, 1, "Russia", "Russia"},
                          {CountryOfEurope, 7, "Bosnia & Herzegovina", "Bosnia_Herz."},
                          {CountryOfEurope, 48, "United Kingdom", "United_Kingdom"},
                          {CountryOfAsia, 48, "United Arab Emirates", "UAE"},
                          {CountryOfNorthAmerica, 31, "Saint Vincent and the Grenadines", "S.V._Grenadines"},
                          {CountryOfSouthAmerica, 7, "Falkland Islands", "Falkland_Isl."},
                          {CountryOfOceania, 23, "Wallis and Futuna", "Wallis-Futuna"},
                          {CountryOfAfrica, 12, "Congo Republic", "Congo_Republic"},
                          {CountryOfAfrica, 54, "Zimbabwe", "Zimbabwe"}};
    for (const Case& c : cases) {
        const CountryRow row = c.table(c.index);
        EXPECT_EQ(row.name, QString::fromUtf8(c.name));
        EXPECT_EQ(row.token, QString::fromUtf8(c.token));
        EXPECT_FALSE(row.token.contains(QLatin1Char(' ')));
    }
}

TEST(CountryCode, NamesARow)
{
    EXPECT_EQ(countryOfCode("6-012").name, QString("Congo Republic"));
    EXPECT_EQ(countryOfCode("1-000").name, QString("Unknown"));
    // A code that names no row shows its continent's (or Europe's) "Unknown".
    for (const char* bad : {"4-015", "7-001", "1-0x1", "1001", "", "2-01"})
        EXPECT_EQ(countryOfCode(bad).name, QString("Unknown")) << bad;
    EXPECT_EQ(parseCountryCode("4-014")->index, 14);
    EXPECT_EQ(parseCountryCode("4-015"), std::nullopt);
    // The row is padded with zeros to three digits.
    EXPECT_EQ(countryCodeText({3, 7}), QString("3-007"));
}

} // namespace
