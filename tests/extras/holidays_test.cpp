/*
 * Holds the holiday arithmetic to known dates, from the two Easters and the days counted from them
 * up to the hint texts a calendar page shows. The Easter functions give a day number of the year,
 * and DayOfYearToDate turns it into a day and month with the leap flag of that same year. Holidays
 * are named by their number in the table, so inserting or moving a table entry changes the numbers
 * expected here.
 */
#include "extras/holidays.h"

#include <gtest/gtest.h>

#include "words/words.h"

using namespace extras;

namespace {

// The leap flag must belong to the same year as the day number. Day 126 is 5 May in the leap year
// 2024 but would be 6 May in a common year.
QDate dateOfDay(int year, int dayOfYear)
{
    int day = 0, month = 0;
    EXPECT_TRUE(DayOfYearToDate(dayOfYear, LeapOf(year), day, month));
    return QDate(year, month, day);
}

} // namespace

TEST(Holidays, BothEastersOnKnownDates)
{
    // The years cover different gaps between the two feasts: none in 2025, one week in 2018 and
    // five weeks in 2024 and 2027.
    const struct
    {
        int year;
        QDate orthodox, catholic;
    } cases[] = {
        {2018, {2018, 4, 8}, {2018, 4, 1}},  {2022, {2022, 4, 24}, {2022, 4, 17}},
        {2024, {2024, 5, 5}, {2024, 3, 31}}, {2025, {2025, 4, 20}, {2025, 4, 20}},
        {2027, {2027, 5, 2}, {2027, 3, 28}}, {2030, {2030, 4, 28}, {2030, 4, 21}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateOfDay(c.year, OrthodoxEasterDay(c.year)), c.orthodox) << c.year;
        EXPECT_EQ(dateOfDay(c.year, CatholicEasterDay(c.year)), c.catholic) << c.year;
    }
}

// The fortieth and fiftieth days count Easter Sunday as the first.
TEST(Holidays, AscensionAndPentecostFollowEasterByThirtyNineAndFortyNineDays)
{
    // Easter is 28 March in 2027; 39 days later is 6 May and 49 days later 16 May.
    EXPECT_EQ(HolidayDate({DateRule::CatholicEaster, 39}, 2027), QDate(2027, 5, 6));
    EXPECT_EQ(HolidayDate({DateRule::CatholicEaster, 49}, 2027), QDate(2027, 5, 16));
    // Entries 58, 59 and 60 hang on the Orthodox Easter, 7 days before it and 39 and 49 after.
    // From 24 April 2022 that gives 17 April, 2 June and 12 June.
    const struct
    {
        int entry, year;
        QDate date;
    } cases[] = {
        {58, 2022, {2022, 4, 17}}, {59, 2022, {2022, 6, 2}},  {60, 2022, {2022, 6, 12}},
        {59, 2027, {2027, 6, 10}}, {60, 2027, {2027, 6, 20}}, {59, 2024, {2024, 6, 13}},
        {60, 2024, {2024, 6, 23}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HolidayDate(HolidayEntry(c.entry), c.year), c.date) << c.entry << " " << c.year;
}

TEST(Holidays, TheHolidaysOfADateInTableOrder)
{
    // Several holidays on one date come in rising entry order, and a date without any gives an
    // empty list. Entry 41 is the 256th day of the year: 243 + 13 in 2023 and 244 + 12 in 2024, so
    // it moves from 13 to 12 September.
    const struct
    {
        QDate date;
        std::vector<int> entries;
    } cases[] = {
        {{2026, 1, 1}, {1}},      {{2025, 4, 20}, {57, 75}}, // both Easters
        {{2026, 1, 19}, {5, 63}},                            // the third Monday of January, and Epiphany
        {{2026, 1, 12}, {}},                                 // a Monday of the second week
        {{2026, 11, 26}, {51}},                              // the fourth Thursday of November
        {{2023, 9, 13}, {41}},                               // Programmer's day in a common year
        {{2024, 9, 12}, {41}},                               // and in a leap year
        {{2024, 9, 13}, {}},      {{2022, 9, 8}, {40, 79}},  {{2026, 12, 25}, {82}}, {{2026, 12, 31}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HolidaysOn(c.date), c.entries) << c.date.toString(Qt::ISODate).toStdString();
}

TEST(Holidays, LastWeekdayOfAMonth)
{
    // May 2026 ends on a Sunday, so its last Monday is the 25th. May 2027 ends on a Monday, and
    // the last day of the month has to count too.
    const Holiday lastMondayOfMay{DateRule::LastWeekday, 0, 5, 0, 2};
    EXPECT_EQ(HolidayDate(lastMondayOfMay, 2026), QDate(2026, 5, 25));
    EXPECT_EQ(HolidayDate(lastMondayOfMay, 2027), QDate(2027, 5, 31));
}

TEST(Holidays, HintsCarryTheAnniversaryAndTheKind)
{
    // The brackets hold the anniversary first and then the kind. Either part may be missing, and
    // with both missing there are no brackets. The anniversary is the difference of the years:
    // 2022 - 1812 = 210.
    EXPECT_EQ(HolidayHint(40, 2022, 0),
              QStringLiteral("Borodino day (210-th anniversary, Russian Festival)"));
    EXPECT_EQ(HolidayHint(27, 2022, 0), QStringLiteral("Day of remembrance and mourning"));
    EXPECT_EQ(HolidayHint(1, 2022, 0), QStringLiteral("New Year"));
    EXPECT_EQ(HolidayHint(57, 2025, 0), QStringLiteral("Easter (The Orthodox holiday)"));
    EXPECT_EQ(HolidayHint(75, 2025, 0), QStringLiteral("Easter (Catholic feast)"));
    EXPECT_EQ(
        HolidayHint(20, 2025, 1),
        QStringLiteral("День Победы в Великой Отечественной войне (80-я годовщина, Российский праздник)"));
    EXPECT_EQ(HolidayHint(19, 2025, 0), QStringLiteral("Victory day (French holiday)"));
}

TEST(Holidays, ZodiacSignsAtTheirEdges)
{
    // Signs are numbered from 0, which begins on 21 March. Sign 9 runs over the end of the year,
    // so both 31 December and 1 January must give it.
    const struct
    {
        int day, month, sign;
    } cases[] = {{20, 3, 11}, {21, 3, 0},  {21, 6, 2},  {22, 6, 3}, {1, 1, 9},
                 {20, 1, 9},  {21, 1, 10}, {31, 12, 9}, {23, 9, 5}, {24, 9, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(ZodiacSign(c.day, c.month), c.sign) << c.day << "." << c.month;
}

TEST(Holidays, ChineseYearOfTheCalendarYear)
{
    // The calendar year alone decides, so the animal changes on 1 January and not at the lunar new
    // year. The picture and the name are looked up separately and must agree.
    const struct
    {
        int year;
        const char* picture;
        const char* name;
    } cases[] = {{2016, "R_VOSMONK", "Year Of The Monkey"}, {2017, "R_VOSPETU", "Year Of The Rooster"},
                 {2019, "R_VOSPIG0", "Year Of The Pig"},    {2020, "R_VOSKRIS", "Year Of The Rat"},
                 {2024, "R_VOSDRAG", "Year Of The Dragon"}, {2025, "R_VOSSNAK", "Year Of The Snake"},
                 {2026, "R_VOSHORS", "Year Of The Horse"},  {2027, "R_VOSKOZA", "Year Of The Goat"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChineseYearPicture(c.year), QLatin1String(c.picture)) << c.year;
        EXPECT_EQ(UnCalendar::ChineseYearNames[ChineseYearNameRow(c.year)][0], QLatin1String(c.name))
            << c.year;
    }
}

TEST(Holidays, DayNumbersOfTheYear)
{
    int day = 0, month = 0;
    // January and February have 59 days in a common year, so day 60 is 1 March; in a leap year it
    // is 29 February.
    ASSERT_TRUE(DayOfYearToDate(60, 0, day, month));
    EXPECT_EQ(std::pair(day, month), std::pair(1, 3));
    ASSERT_TRUE(DayOfYearToDate(60, 1, day, month));
    EXPECT_EQ(std::pair(day, month), std::pair(29, 2));
    ASSERT_TRUE(DayOfYearToDate(366, 1, day, month));
    EXPECT_EQ(std::pair(day, month), std::pair(31, 12));
    EXPECT_FALSE(DayOfYearToDate(366, 0, day, month));
    EXPECT_FALSE(DayOfYearToDate(0, 0, day, month));
    // A refused day number leaves both outputs alone, so they still hold 31 December from the last
    // good call.
    EXPECT_EQ(std::pair(day, month), std::pair(31, 12));
}
