/*
 * Maps a continent number and a row index to a country's shown name and its wire token, and
 * converts the pair to and from a five-character code such as "1-001". Each continent has a
 * constant table with "Unknown" in row 0, to which rowOf falls back for an index out of range.
 * Codes hold positions and not names, so inserting, removing or reordering rows changes the
 * meaning of codes already in use, while appending does not. Parsing is strict and may give
 * nothing; the lookups always give a row.
 */
#include "online/countries.h"

#include <array>
#include <span>

namespace online {
namespace {

// A row's token is its name with every blank as '_' unless the row gives its own.
struct Row
{
    const char* name;
    // Null selects the derived token: "Czech Republic" gives "Czech_Republic", whereas "United
    // Arab Emirates" gives its own "UAE". A token given here is passed on unchanged, so it must be
    // written without blanks.
    const char* token = nullptr;
};

constexpr Row Europe[] = {
    {"Unknown"},
    {"Russia"},
    {"Albania"},
    {"Andorra"},
    {"Austria"},
    {"Belarus"},
    {"Belgium"},
    {"Bosnia & Herzegovina", "Bosnia_Herz."},
    {"Bulgaria"},
    {"Croatia"},
    {"Czech Republic"},
    {"Denmark"},
    {"Estonia"},
    {"Faroe Islands"},
    {"Finland"},
    {"France"},
    {"Germany"},
    {"Gibraltar"},
    {"Greece"},
    {"Guernsey"},
    {"Hungary"},
    {"Iceland"},
    {"Ireland"},
    {"Isle of Man"},
    {"Italy"},
    {"Jersey"},
    {"Latvia"},
    {"Liechtenstein"},
    {"Lithuania"},
    {"Luxembourg"},
    {"Macedonia"},
    {"Malta"},
    {"Moldova"},
    {"Monaco"},
    {"Netherlands"},
    {"Norway"},
    {"Poland"},
    {"Portugal"},
    {"Romania"},
    {"San Marino"},
    {"Serbia-Montenegro", "Serbia-Mont."},
    {"Slovakia"},
    {"Slovenia"},
    {"Spain"},
    {"Sweden"},
    {"Switzerland"},
    {"Ukraine"},
    {"Vatican City"},
    {"United Kingdom"},
};
// Indexes start again at 0 in each table, so a row is identified only together with its continent:
// "1-001" is Russia, "2-001" Afghanistan.
constexpr Row Asia[] = {
    {"Unknown"},
    {"Afghanistan"},
    {"Armenia"},
    {"Azerbaijan"},
    {"Bahrain"},
    {"Bangladesh"},
    {"Bhutan"},
    {"British Indian Ocean Territory", "B.I.O.T."},
    {"Brunei"},
    {"Cambodia"},
    {"China"},
    {"Cyprus"},
    {"East Timor"},
    {"Georgia"},
    {"Hong Kong"},
    {"India"},
    {"Indonesia"},
    {"Iran"},
    {"Iraq"},
    {"Israel"},
    {"Japan"},
    {"Jordan"},
    {"Kazakhstan"},
    {"Kuwait"},
    {"Kyrgyzstan"},
    {"Laos"},
    {"Lebanon"},
    {"Macau"},
    {"Malaysia"},
    {"Maledives"},
    {"Mongolia"},
    {"Myanmar"},
    {"Nepal"},
    {"North Korea"},
    {"Oman"},
    {"Pakistan"},
    {"Philippines"},
    {"Qatar"},
    {"Saudi Arabia"},
    {"Singapore"},
    {"South Korea"},
    {"Sri-Lanka"},
    {"Syria"},
    {"Taiwan"},
    {"Tajikistan"},
    {"Thailand"},
    {"Turkey"},
    {"Turkmenistan"},
    {"United Arab Emirates", "UAE"},
    {"Uzbekistan"},
    {"Vietnam"},
    {"Yemen"},
};
constexpr Row NorthAmerica[] = {
    {"Unknown"},
    {"Anguilla"},
    {"Antigua and Barbuda", "Antigua-Barbuda"},
    {"Aruba"},
    {"Bahamas"},
    {"Barbados"},
    {"Belize"},
    {"Bermuda"},
    {"British Virgin Islands", "BVI"},
    {"Canada"},
    {"Cayman Islands"},
    {"Costa Rica"},
    {"Cuba"},
    {"Dominica"},
    {"Dominican Republic", "Dominican_Rep."},
    {"El Salvador"},
    {"Greenland"},
    {"Grenada"},
    {"Guatemala"},
    {"Haiti"},
    {"Honduras"},
    {"Jamaica"},
    {"Martinique"},
    {"Mexico"},
    {"Montserrat"},
    {"Nicaragua"},
    {"Panama"},
    {"Puerto Rico"},
    {"Saint Kitts and Nevis", "Saint_Kitts_N."},
    {"Saint Lucia"},
    {"Saint Pierre and Miquelon", "Saint_Pierre_M."},
    {"Saint Vincent and the Grenadines", "S.V._Grenadines"},
    {"Trinidad and Tobago", "Trinidad_Tobago"},
    {"Turks and Caicos Islands", "Turks_Caicos_I."},
    {"USA"},
    {"Virgin Islands"},
};
// The rows read across, four to a line: Chile, first on the second line, has index 4.
constexpr Row SouthAmerica[] = {
    {"Unknown"},  {"Argentina"}, {"Bolivia"},   {"Brazil"},
    {"Chile"},    {"Colombia"},  {"Equador"},   {"Falkland Islands", "Falkland_Isl."},
    {"Guyana"},   {"Paraquay"},  {"Peru"},      {"South Georgia"},
    {"Suriname"}, {"Uruquay"},   {"Venezuela"},
};
constexpr Row Oceania[] = {
    {"Unknown"},
    {"American Samoa"},
    {"Australia"},
    {"Cook Islands"},
    {"Fiji"},
    {"French Polynesia", "Fr._Polynesia"},
    {"Guam"},
    {"Kiribati"},
    {"Marshall Islands", "Marshall_Isl."},
    {"Micronesia"},
    {"Nauru"},
    {"New Zealand"},
    {"Niue"},
    {"Norfolk Island"},
    {"Northern Mariana Islands", "N._Mariana_Isl."},
    {"Palau"},
    {"Papua New Guinea", "Papua_New_G."},
    {"Pitcairn Islands", "Pitcairn_Isl."},
    {"Samoa"},
    {"Solomon Islands"},
    {"Tonga"},
    {"Tuvalu"},
    {"Vanuatu"},
    {"Wallis and Futuna", "Wallis-Futuna"},
};
constexpr Row Africa[] = {
    {"Unknown"},
    {"Algeria"},
    {"Angola"},
    {"Benin"},
    {"Botswana"},
    {"Burkina Faso"},
    {"Burundi"},
    {"Cameroon"},
    {"Cape Verde"},
    {"Central African Republic", "CAR"},
    {"Chad"},
    {"Comoros"},
    {"Congo Republic"},
    {"Congo Democratic Republic", "Congo_DR"},
    {"Djibouti"},
    {"Egypt"},
    {"Equatorial Guinea", "Eq._Guinea"},
    {"Eritrea"},
    {"Ethiopia"},
    {"Gabon"},
    {"Gambia"},
    {"Ghana"},
    {"Guinea"},
    {"Guinea-Bissau"},
    {"Ivory Coast (Cote Divoire)", "Cote_Divoire"},
    {"Kenya"},
    {"Lesotho"},
    {"Liberia"},
    {"Libya"},
    {"Madagascar"},
    {"Malawi"},
    {"Mali"},
    {"Mauretania"},
    {"Mauritius"},
    {"Morocco"},
    {"Mozambique"},
    {"Namibia"},
    {"Niger"},
    {"Nigeria"},
    {"Rwanda"},
    {"Saint Helena"},
    {"Sao Tome and Principe", "Sao_Tome_Pr."},
    {"Senegal"},
    {"Seychelles"},
    {"Sierra Leone"},
    {"Somalia"},
    {"South Africa"},
    {"Sudan"},
    {"Swaziland"},
    {"Tanzania"},
    {"Togo"},
    {"Tunisia"},
    {"Uganda"},
    {"Zambia"},
    {"Zimbabwe"},
};

// Position fixes the continent number: Europe is 1 and Africa 6. Spans let tables of different
// length share one array. Swapping entries would change the meaning of codes and make countryOf
// disagree with the lookups named after a continent.
constexpr std::array<std::span<const Row>, ContinentCount> Tables = {Europe,       Asia,    NorthAmerica,
                                                                     SouthAmerica, Oceania, Africa};

CountryRow rowOf(std::span<const Row> table, int index)
{
    // A negative or too large index ends at row 0, so a new table must also begin with "Unknown"
    // and may not be empty.
    if (index < 0 || index >= int(table.size())) index = 0;
    const Row& row = table[std::size_t(index)];
    const QString name = QString::fromUtf8(row.name);
    // QString::replace changes the string in place, so it works on a copy and the shown name keeps
    // its blanks.
    return {name, row.token ? QString::fromUtf8(row.token)
                            : QString(name).replace(QLatin1Char(' '), QLatin1Char('_'))};
}

} // namespace

// This and the five lookups after it fix the table by name and need no continent number; a bad
// index gives "Unknown" through rowOf.
CountryRow CountryOfEurope(int index)
{
    return rowOf(Europe, index);
}

CountryRow CountryOfAsia(int index)
{
    return rowOf(Asia, index);
}

CountryRow CountryOfNorthAmerica(int index)
{
    return rowOf(NorthAmerica, index);
}

CountryRow CountryOfSouthAmerica(int index)
{
    return rowOf(SouthAmerica, index);
}

CountryRow CountryOfOceania(int index)
{
    return rowOf(Oceania, index);
}

CountryRow CountryOfAfrica(int index)
{
    return rowOf(Africa, index);
}

int countryRowCount(int continent)
{
    // The range is tested before the subtraction, since continent 0 would otherwise wrap to a huge
    // array index. Row 0 is counted too: South America gives 15, for indexes 0 to 14.
    return continent >= 1 && continent <= ContinentCount ? int(Tables[std::size_t(continent - 1)].size()) : 0;
}

CountryRow countryOf(int continent, int index)
{
    // A bad continent becomes Europe but the index is kept, so countryOf(0, 1) gives Russia and
    // not "Unknown".
    if (continent < 1 || continent > ContinentCount) continent = 1;
    return rowOf(Tables[std::size_t(continent - 1)], index);
}

std::optional<CountryCode> parseCountryCode(const QString& text)
{
    // The length is tested first, which keeps the fixed positions read below inside the text.
    if (text.size() != 5 || text[1] != QLatin1Char('-')) return std::nullopt;
    // digitValue gives -1 for a character that is no digit, which the range test then refuses.
    const int continent = text[0].digitValue();
    if (continent < 1 || continent > ContinentCount) return std::nullopt;
    int index = 0;
    for (qsizetype i = 2; i < 5; ++i) {
        const QChar c = text[i];
        // The comparison admits only '0' to '9'; digitValue alone would also take the digits of
        // other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        // For "1-012" the index grows 0, 1, 12, which is Estonia.
        index = index * 10 + c.digitValue();
    }
    // A well-formed code can still point past its table: "4-015" is refused, as South America ends
    // at 14.
    if (index >= countryRowCount(continent)) return std::nullopt;
    return CountryCode{continent, index};
}

QString countryCodeText(CountryCode code)
{
    // Padding to three digits gives the fixed length that parseCountryCode demands: continent 1
    // with index 7 becomes "1-007". An index above 999 would take a fourth digit and no longer
    // parse.
    return QStringLiteral("%1-%2").arg(code.continent).arg(code.index, 3, 10, QLatin1Char('0'));
}

CountryRow countryOfCode(const QString& text)
{
    if (const auto code = parseCountryCode(text)) return countryOf(code->continent, code->index);
    // A refused code still yields a row: "3-999" gives row 0 of North America. A first character
    // that is no digit gives -1, which countryOf turns into Europe. Row 0 reads "Unknown" in each
    // table, so the shown result is the same.
    const int continent = text.isEmpty() ? 1 : text[0].digitValue();
    return countryOf(continent, 0);
}

} // namespace online
