#pragma once
// The holiday calendar's rules: the built-in table of holidays, the two Easters, the zodiac sign
// and the Chinese year of a date, and the tooltip of a holiday. No drawing and no clock: every
// routine takes the date it works on.
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace extras {

enum class DateRule : std::uint8_t {
    Fixed,          // day.month, every year
    DayOfYear,      // the n-th day of the year (so that it moves in a leap year)
    OrthodoxEaster, // days from Orthodox Easter Sunday
    CatholicEaster, // days from Catholic Easter Sunday
    NthWeekday,     // the week-th weekday of a month (week w is days 7w - 6 .. 7w)
    LastWeekday,    // the weekday of the last seven days of a month
};

// One entry of the table. Weekdays count 1 = Sunday .. 7 = Saturday.
struct Holiday
{
    DateRule rule = DateRule::Fixed;
    int day = 0;             // Fixed: day of month; DayOfYear: day number; Easter rules: the offset
    int month = 0;           // Fixed, NthWeekday, LastWeekday
    int week = 0;            // NthWeekday
    int weekday = 0;         // NthWeekday, LastWeekday
    int founded = 0;         // the year an anniversary counts from, 0 for none
    const char* Who = "ALL"; // kind code
    const char* Res = "";    // picture name in the calendar pack
    int name = 0;            // row of UnCalendar::HolidayNames
};

inline constexpr int HolidayCount = 82;

// Entry 1..HolidayCount, in table order.
const Holiday& HolidayEntry(int index);

// 1 in a leap year of the Gregorian calendar, else 0.
int LeapOf(int year);
// Day numbers of the year of Easter Sunday: Gauss's method for the Julian calendar carried over
// to the Gregorian one, and Knuth's Algorithm E.
int OrthodoxEasterDay(int year);
int CatholicEasterDay(int year);
// Day and month of a day number of the year; false, with both unchanged, outside the year.
bool DayOfYearToDate(int dayOfYear, int leap, int& day, int& month);

// The date of an entry in a year; invalid when a weekday rule names none.
QDate HolidayDate(const Holiday& holiday, int year);
// The entries (1..HolidayCount) that fall on a date, in table order.
std::vector<int> HolidaysOn(const QDate& date);

// 0 Aries .. 11 Pisces.
int ZodiacSign(int day, int month);
// The year modulo 12, as the calendar's animal table counts it: 0 Monkey, 4 Rat, 11 Goat.
int ChineseYearIndex(int year);
// The animal's row of UnCalendar::ChineseYearNames (0 Rat .. 11 Pig) and its picture name.
int ChineseYearNameRow(int year);
QString ChineseYearPicture(int year);

// The tooltip of an entry's page in a year: the name, then the anniversary and the kind name in
// parentheses when there are any.
QString HolidayHint(int index, int year, int language);

} // namespace extras
