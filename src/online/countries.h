#pragma once
// The six continent tables of countries and the CountryCode that names a row: the continent
// digit, '-', the row index in three digits ("1-016"). Row 0 is "Unknown" in every table.
#include <QString>
#include <optional>

namespace online {

constexpr int ContinentCount = 6;
// Rows of the largest table (Africa).
constexpr int MaxCountryRows = 55;

struct CountryRow
{
    QString name;  // English name
    QString token; // the account's one-word country key (Country1)
};

// A row of a table; an index outside it gives "Unknown" for both.
CountryRow CountryOfEurope(int index);
CountryRow CountryOfAsia(int index);
CountryRow CountryOfNorthAmerica(int index);
CountryRow CountryOfSouthAmerica(int index);
CountryRow CountryOfOceania(int index);
CountryRow CountryOfAfrica(int index);

// continent 1..6 in digit order; an unknown continent has no rows.
int countryRowCount(int continent);
CountryRow countryOf(int continent, int index);

struct CountryCode
{
    int continent = 1; // 1 Europe .. 6 Africa
    int index = 0;     // row in that continent's table
};

// The code of a valid text ("6-012"), else nothing.
std::optional<CountryCode> parseCountryCode(const QString& text);
QString countryCodeText(CountryCode code);
// The row a code names; a code that names none gives the "Unknown" row of its continent (or of
// Europe).
CountryRow countryOfCode(const QString& text);

} // namespace online
