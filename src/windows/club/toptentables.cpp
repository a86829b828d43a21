/*
 * Turns service replies and club file lines into the texts of the top ten window, without drawing
 * or reading anything itself. Each table builder walks its input by row number and stores that
 * number in the line, so the drawing code can place a line without counting. The functions keep no
 * state between calls.
 */
#include "windows/club/toptentables.h"

#include "online/recordrows.h"
#include "platform/cp1251.h"
#include "records/clubfile.h"
#include "words/words.h"

#include <cmath>

namespace online::ui {

QString categoryTitle(int category)
{
    // Categories count from 1 and the array from 0, so category 3 takes titles[2]. A number
    // outside 1 to 7 gives an empty title.
    static const char* const titles[CategoryCount] = {"ACCOUNT. RATING. ALL GAMES",
                                                      "ACCOUNT. SCORE. GAMES IN CYCLE",
                                                      "WINDOWS. SCORE. GAMES IN CYCLE",
                                                      "ANDROID. SCORE. GAMES IN CYCLE",
                                                      "WINDOWS. ONLINE TOURNAMENT",
                                                      "WINDOWS. LOCAL GAMES WITH PC",
                                                      "WINDOWS. NET GAMES"};
    return category >= 1 && category <= CategoryCount ? QString::fromLatin1(titles[category - 1]) : QString();
}

QString FormatRating(double x)
{
    // Rounding to thousandths comes first, so that the text never needs more than three decimals
    // at ordinary sizes: 1234.5678 becomes 1234.568.
    const double r = std::nearbyint(x * 1000.0) / 1000.0;
    QString text = QString::number(r, 'g', 15);
    // A rating far beyond any table writes an exponent; it is shown as it stands.
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    // Zeros are added up to three decimals: "1512,5" has one, so two follow and the result is
    // "1512,500". A whole number has no comma and gets ",000".
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) return text + QStringLiteral(",000");
    const qsizetype decimals = text.size() - comma - 1;
    return decimals < 3 ? text + QString(3 - decimals, QLatin1Char('0')) : text;
}

std::vector<TopTenLine> recordLines(const RecordsResult& rows, bool cityOnly, int maxRows)
{
    std::vector<TopTenLine> lines;
    for (int r = 1; r <= maxRows && r <= int(rows.rows.size()); ++r) {
        const TQorRecord& row = rows.rows[std::size_t(r - 1)];
        if (row.Nick == QLatin1String("#")) continue;
        lines.push_back({r, QString::number(row.Place) + QLatin1Char('.'), row.Country, row.R07, row.Nick,
                         cityOnly ? row.City : row.City + QStringLiteral(", ") + row.Country,
                         QString::number(row.Score)});
    }
    return lines;
}

std::vector<TopTenLine> ratingLines(const RatingTable& rows)
{
    std::vector<TopTenLine> lines;
    for (int r = 1; r <= int(rows.size()); ++r) {
        const TQorTop10& row = rows[std::size_t(r - 1)];
        if (row.Nick.isEmpty()) continue;
        // This table brings no place of its own, so the row number serves as the place.
        lines.push_back({r, QString::number(r) + QLatin1Char('.'), withoutControls(row.Country),
                         QString(row.Sex), withoutControls(row.Nick), withoutControls(row.City),
                         FormatRating(row.Rating)});
    }
    return lines;
}

std::vector<TopTenLine> clubListLines(const QList<QByteArray>& fileLines)
{
    std::vector<TopTenLine> lines;
    for (int r = 1; r <= 10; ++r) {
        const qsizetype at = 4 + r; // line 6 is the first of the list
        if (at >= fileLines.size()) break;
        const ListEntryFields f = listEntryFields(fileLines[at]);
        lines.push_back({r, QString::number(r) + QLatin1Char('.'), QString(), QString(),
                         withoutControls(platform::fromCp1251(f.name)), QString(),
                         withoutControls(platform::fromCp1251(f.score)).trimmed()});
    }
    return lines;
}

QString gameCountText(const PlaceResult& count, int language)
{
    return count.ok
               ? ClubTableWords::NumberOfGames[language] + QStringLiteral(": ") + QString::number(count.value)
               : QString();
}

} // namespace online::ui
