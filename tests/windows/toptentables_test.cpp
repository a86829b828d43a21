// What the World Top Ten shows of a table before it is drawn: the rating's text, the rows kept
// by their row numbers, and the club file's list.
#include "windows/club/toptentables.h"

#include <gtest/gtest.h>

#include "platform/cp1251.h"

using namespace online;
using namespace online::ui;

namespace {

TEST(TopTenTables, FormatRatingHasACommaAndThreeDecimals)
{
    const struct
    {
        // Rounding is to three places: 3.14159 goes up to 3,142, while 0.0005 gives 0,000.
        double x;
        const char* text;
    } cases[] = {{5, "5,000"},       {5.1, "5,100"}, {12.345, "12,345"}, {-0.5, "-0,500"},
                 {3.14159, "3,142"}, {0, "0,000"},   {0.0005, "0,000"},  {-12.0004, "-12,000"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatRating(c.x), QString(c.text)) << c.x;
}

TEST(TopTenTables, EmptyRowsLeaveTheirLinesEmpty)
{
    RecordsResult r;
    r.ok = true;
    // Row 1 stays empty and gets no line, but the lines after it keep their numbers: i = 2 becomes
    // lines[1] with row 3 and place "3.".
    for (int i : {0, 2, 3}) {
        TQorRecord& row = r.rows[std::size_t(i)];
        row.Place = i + 1;
        row.Nick = QStringLiteral("P%1").arg(i);
        row.City = QStringLiteral("Rome");
        row.Country = QStringLiteral("1-024");
        row.Score = 100 - i;
    }
    const std::vector<TopTenLine> lines = recordLines(r, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].row, 3);
    EXPECT_EQ(lines[1].place, QString("3."));
    EXPECT_EQ(lines[1].where, QString("Rome, 1-024"));
    EXPECT_EQ(lines[2].value, QString("97"));
    // The flag drops the country and leaves the city alone.
    EXPECT_EQ(recordLines(r, true)[0].where, QString("Rome"));
    // The limit counts table rows, not lines: of the first three rows two are filled.
    EXPECT_EQ(recordLines(r, true, 3).size(), 2u);
}

TEST(TopTenTables, RatingLinesAreNumberedByRow)
{
    RatingTable t;
    t[0] = {QStringLiteral("Ann"), QStringLiteral("Oslo"), QStringLiteral("1-035"), QLatin1Char('W'), 7.25};
    // The line break inside the nick must disappear, giving "Bob". With t[1] left empty, this
    // second line still shows "3.".
    t[2] = {QStringLiteral("B\nob"), QStringLiteral("Rome"), QStringLiteral("1-024"), QLatin1Char('M'), 1};
    const std::vector<TopTenLine> lines = ratingLines(t);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value, QString("7,250"));
    EXPECT_EQ(lines[1].place, QString("3."));
    EXPECT_EQ(lines[1].nick, QString("Bob"));
}

TEST(TopTenTables, ClubListLinesAreLinesSixToFifteen)
{
    // Five heading lines come before the list. The score begins after 22 characters, which holds
    // in code page 1251, where a Cyrillic letter is one byte; UTF-8 would shift it. A line too
    // short for a score gets an empty value.
    QList<QByteArray> file(5, QByteArray(59, '#'));
    file.append(platform::toCp1251(QString::fromUtf8("Пётр                  1234")));
    file.append(QByteArray("Short"));
    const std::vector<TopTenLine> lines = clubListLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].nick.trimmed(), QString::fromUtf8("Пётр"));
    EXPECT_EQ(lines[0].value, QString("1234"));
    EXPECT_EQ(lines[1].nick, QString("Short"));
    EXPECT_EQ(lines[1].value, QString());
}

} // namespace
