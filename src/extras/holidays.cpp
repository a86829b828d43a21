/*
 * Works out on which date a built-in holiday falls in a given year, and derives the zodiac sign,
 * the animal year and the tooltip text. The table stores rules, not dates: HolidayDate turns an
 * entry and a year into a date, passing through day numbers of the year for the two Easters, and
 * HolidaysOn runs it over the table to find what falls on a day. Entries are named by their
 * 1-based position, so moving a row changes what a number means. The table is constant and no
 * result is kept, so the routines need no order of calls.
 */
#include "extras/holidays.h"

#include <array>
#include <cstring>

#include "words/words.h"

namespace extras {

namespace {

// The three helpers fill Holiday by position, so a change in the order of its fields must be
// repeated here and in the rows written out in full. They are constexpr because the table is.
constexpr Holiday fixed(int day, int month, const char* who, const char* res, int name, int founded = 0)
{
    return {DateRule::Fixed, day, month, 0, 0, founded, who, res, name};
}
// The offset travels in the day field and may be negative: -7 is the Sunday before Easter.
constexpr Holiday orthodox(int offset, const char* res, int name)
{
    return {DateRule::OrthodoxEaster, offset, 0, 0, 0, 0, "PRA", res, name};
}
constexpr Holiday nthWeekday(int week, int weekday, int month, const char* who, const char* res, int name)
{
    return {DateRule::NthWeekday, 0, month, week, weekday, 0, who, res, name};
}

// Ascension and Trinity count from Easter Sunday as day 0: the fortieth day is Easter + 39,
// the fiftieth Easter + 49. Programmer's day is the 256th day, so it moves in a leap year.
constexpr std::array<Holiday, HolidayCount> Table{{
    fixed(1, 1, "ALL", "R_NEWYEAR", 0),
    fixed(20, 1, "USA", "R_USAFLAG", 1),
    fixed(25, 1, "RUS", "R_RUSZNAN", 2),
    fixed(27, 1, "RUS", "R_RUSORDN", 3),
    nthWeekday(3, 2, 1, "USA", "R_USAFLAG", 4),
    fixed(2, 2, "RUS", "R_RUSORDN", 5, 1943),
    fixed(8, 2, "RUS", "R_RUSFLAG", 6),
    fixed(14, 2, "ALL", "R_LOVE000", 7),
    fixed(23, 2, "RUS", "R_RUSGEOR", 8),
    fixed(8, 3, "ALL", "R_8MARCH0", 9),
    fixed(17, 3, "USA", "R_USAPATR", 10),
    fixed(1, 4, "ALL", "R_1April0", 11),
    fixed(2, 4, "RUS", "R_RUSFLAG", 12),
    fixed(12, 4, "RUS", "R_RUSFLAG", 13),
    fixed(18, 4, "RUS", "R_RUSGEOR", 14, 1242),
    fixed(1, 5, "ALL", "R_1May000", 15),
    fixed(2, 5, "ISP", "R_ISPFLAG", 16),
    fixed(7, 5, "RUS", "R_RUSFLAG", 17),
    fixed(8, 5, "FRA", "R_FRAFLAG", 18),
    fixed(9, 5, "RUS", "R_RUSORDN", 19, 1945),
    fixed(24, 5, "RUS", "R_RUSFLAG", 20),
    fixed(29, 5, "RUS", "R_RUSFLAG", 21),
    fixed(1, 6, "ALL", "R_BABY000", 22),
    fixed(12, 6, "RUS", "R_RUSFLAG", 23),
    fixed(14, 6, "USA", "R_USAFLAG", 24),
    fixed(21, 6, "FRA", "R_FRAMUS0", 25),
    fixed(22, 6, "RU-", "R_RUSORDN", 26),
    fixed(27, 6, "RUS", "R_RUSFLAG", 27),
    fixed(4, 7, "USA", "R_USA4JUL", 28),
    fixed(8, 7, "RUS", "R_RUSFLAG", 29),
    fixed(10, 7, "RUS", "R_RUSGEOR", 30, 1709),
    fixed(14, 7, "FRA", "R_FRAFLAG", 31),
    fixed(18, 7, "USA", "R_USAFLAG", 32),
    fixed(28, 7, "RUS", "R_RUSFLAG", 33, 988),
    fixed(16, 8, "USA", "R_ROCKROL", 34),
    fixed(22, 8, "RUS", "R_RUSFLAG", 35),
    fixed(23, 8, "RUS", "R_RUSORDN", 36, 1943),
    fixed(1, 9, "RUS", "R_RUSZNAN", 37),
    fixed(2, 9, "ALL", "R_WAR0000", 38),
    fixed(8, 9, "RUS", "R_RUSGEOR", 39, 1812),
    {DateRule::DayOfYear, 256, 0, 0, 0, 0, "ALL", "R_ALLPROG", 40},
    fixed(21, 9, "RUS", "R_RUSGEOR", 41, 1380),
    fixed(1, 10, "RUS", "R_OLD0000", 42),
    fixed(3, 10, "DEU", "R_DEUFLAG", 43),
    fixed(5, 10, "RUS", "R_TEACHER", 44),
    fixed(12, 10, "ISP", "R_ISPFLAG", 45),
    fixed(21, 10, "ENG", "R_ENGFLAG", 46),
    fixed(31, 10, "ALL", "R_HALLO00", 47),
    fixed(5, 11, "ENG", "R_ENGFLAG", 48),
    fixed(11, 11, "ALL", "R_WAR0000", 49),
    nthWeekday(4, 5, 11, "USA", "R_USABLAG", 50),
    fixed(5, 12, "RUS", "R_RUSORDN", 51, 1941),
    fixed(6, 12, "ISP", "R_ISPFLAG", 52),
    fixed(12, 12, "RUS", "R_RUSFLAG", 53),
    fixed(22, 12, "RUS", "R_RUSFLAG", 54),
    fixed(27, 12, "RUS", "R_RUSFLAG", 55),
    orthodox(0, "R_PASHA00", 56),
    orthodox(-7, "R_PRAKRES", 57),
    orthodox(39, "R_PRAKRES", 58),
    orthodox(49, "R_PRAKRES", 59),
    fixed(7, 1, "PRA", "R_ROGDEST", 60),
    fixed(14, 1, "PRA", "R_PRAKRES", 61),
    fixed(19, 1, "PRA", "R_PRAKRES", 62),
    fixed(15, 2, "PRA", "R_PRAKRES", 63),
    fixed(7, 4, "PRA", "R_PRAKRES", 64),
    fixed(7, 7, "PRA", "R_PRAKRES", 65),
    fixed(12, 7, "PRA", "R_PRAKRES", 66),
    fixed(19, 8, "PRA", "R_PRAKRES", 67),
    fixed(28, 8, "PRA", "R_PRAKRES", 68),
    fixed(11, 9, "PRA", "R_PRAKRES", 69),
    fixed(21, 9, "PRA", "R_PRAKRES", 70),
    fixed(27, 9, "PRA", "R_PRAKRES", 71),
    fixed(14, 10, "PRA", "R_PRAKRES", 72),
    fixed(4, 12, "PRA", "R_PRAKRES", 73),
    {DateRule::CatholicEaster, 0, 0, 0, 0, 0, "KAT", "R_PASHA00", 56},
    fixed(2, 2, "KAT", "R_KATKRES", 63),
    fixed(25, 3, "KAT", "R_KATKRES", 64),
    fixed(6, 8, "KAT", "R_KATKRES", 67),
    fixed(8, 9, "KAT", "R_KATKRES", 74),
    fixed(1, 11, "KAT", "R_KATKRES", 75),
    fixed(24, 12, "KAT", "R_ROGDEST", 76),
    fixed(25, 12, "KAT", "R_ROGDEST", 60),
}};

// The kind codes in the order of UnCalendar::HolidayKindNames.
constexpr const char* KindCodes[8] = {"ENG", "RUS", "DEU", "FRA", "ISP", "USA", "PRA", "KAT"};

// 1 Sunday .. 7 Saturday.
int weekdayOf(const QDate& date)
{
    // Qt counts Monday 1 to Sunday 7, so Sunday gives 7 % 7 + 1 = 1 and Saturday 6 + 1 = 7.
    return date.dayOfWeek() % 7 + 1;
}

// A day number outside the year gives an invalid date, which callers receive as it is. Day 256 is
// 13 September in a common year and 12 September in a leap year.
QDate fromDayOfYear(int year, int dayOfYear)
{
    int day = 0, month = 0;
    if (!DayOfYearToDate(dayOfYear, LeapOf(year), day, month)) return {};
    return QDate(year, month, day);
}

// The first day from `first` on (within seven days) that falls on the weekday.
QDate weekdayFrom(const QDate& first, int weekday)
{
    // The difference of two weekdays lies in -6..6; adding 7 before the remainder keeps the step
    // in 0..6, so a first day that already fits is returned itself.
    return first.addDays((weekday - weekdayOf(first) + 7) % 7);
}

} // namespace

const Holiday& HolidayEntry(int index)
{
    // An index of 0 or above HolidayCount makes at() throw std::out_of_range, since index 0 wraps
    // to a huge unsigned position.
    return Table.at(static_cast<std::size_t>(index - 1));
}

int LeapOf(int year)
{
    // 2000 is a leap year, 1900 is not. The result is a number because it is added directly to day
    // counts.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 1 : 0;
}

int OrthodoxEasterDay(int year)
{
    // For 2024: a = 10, b = 0, c = 1, then d = 205 % 30 = 25 and e = 160 % 7 = 6. March 22 + 31
    // days is 22 April in the Julian calendar, and 13 more days make it 5 May.
    const int a = year % 19, b = year % 4, c = year % 7;
    const int d = (19 * a + 15) % 30;
    const int e = (2 * b + 4 * c + 6 * d + 6) % 7;
    // Julian Easter is March 22 + d + e; the calendars drift apart by 13 days from 1900 to 2099.
    const int julianToGregorian = year / 100 - year / 400 - 2;
    // 59 + leap is the day number of the last of February, so a day counted from March is simply
    // added. For 2024: 60 + 53 + 13 = 126, which DayOfYearToDate reads as 5 May.
    return 59 + LeapOf(year) + 22 + d + e + julianToGregorian;
}

int CatholicEasterDay(int year)
{
    // The divisions must stay integer divisions. For 2024: g = 11, c = 21, x = 3, z = 1, d = 2517
    // and e = 139 % 30 = 19.
    const int g = year % 19 + 1;
    const int c = year / 100 + 1;
    const int x = 3 * c / 4 - 12;
    const int z = (8 * c + 5) / 25 - 5;
    const int d = 5 * year / 4 - x - 10;
    // The remainder in C++ takes the sign of the dividend, so the second + 30 and % 30 bring a
    // negative one back into 0..29.
    int e = ((11 * g + 20 + z - x) % 30 + 30) % 30;
    if ((e == 25 && g > 11) || e == 24) ++e;
    // n is a day counted from 1 March, running on past 31 into April. A full moon before 21 March
    // is too early and moves on 30 days.
    int n = 44 - e;
    if (n < 21) n += 30;
    // Moves on to the Sunday strictly after the full moon, by 1 to 7 days. For 2024: n = 25 and
    // (2517 + 25) % 7 = 1, so n becomes 31, Easter is 31 March and the result is 91.
    n = n + 7 - ((d + n) % 7);
    return 59 + LeapOf(year) + n;
}

bool DayOfYearToDate(int dayOfYear, int leap, int& day, int& month)
{
    // First day numbers of the months in a common year; place 0 is a filler so that the month is
    // the index. From March on the leap day is added, so leap must be 0 or 1.
    static constexpr int firstDay[13] = {0, 1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    if (dayOfYear < 1 || dayOfYear > 365 + leap) return false;
    // Searching down from December, the first month that does not begin after the day is the right
    // one. Day 126 with leap 1: June begins at 153, May at 122, so it is 5 May.
    for (int m = 12; m >= 1; --m) {
        const int first = firstDay[m] + (m > 2 ? leap : 0);
        if (dayOfYear >= first) {
            month = m;
            day = dayOfYear - first + 1;
            return true;
        }
    }
    return false;
}

QDate HolidayDate(const Holiday& h, int year)
{
    switch (h.rule) {
    case DateRule::Fixed:
        return QDate(year, h.month, h.day);
    case DateRule::DayOfYear:
        return fromDayOfYear(year, h.day);
    case DateRule::OrthodoxEaster:
        // The offset is added before the conversion, so it crosses months by itself: in 2024, 126
        // - 7 = 119 is 28 April and 126 + 39 = 165 is 13 June.
        return fromDayOfYear(year, OrthodoxEasterDay(year) + h.day);
    case DateRule::CatholicEaster:
        return fromDayOfYear(year, CatholicEasterDay(year) + h.day);
    case DateRule::NthWeekday:
        // Week w begins on day 7w - 6, so weeks 1 to 4 stay inside the month. The fourth Thursday
        // of November 2024: the search starts on Friday the 22nd and goes 6 days on to the 28th.
        return weekdayFrom(QDate(year, h.month, 7 * h.week - 6), h.weekday);
    case DateRule::LastWeekday: {
        const QDate first(year, h.month, 1);
        // Starts at the seventh day from the end, so the match cannot leave the month: in a month
        // of 30 days it looks at 24 to 30.
        return weekdayFrom(first.addDays(first.daysInMonth() - 7), h.weekday);
    }
    }
    return {};
}

std::vector<int> HolidaysOn(const QDate& date)
{
    std::vector<int> found;
    // Rules are resolved for the year of the date itself, so moving holidays need no special case.
    // Several entries can share a day: 21 September gives 42 and 71.
    for (int i = 1; i <= HolidayCount; ++i)
        if (HolidayDate(HolidayEntry(i), date.year()) == date) found.push_back(i);
    return found;
}

int ZodiacSign(int day, int month)
{
    // The first day of each sign, Aries first; the sign of a date is the one that began last.
    static constexpr int starts[12] = {321, 421, 521, 622, 723, 824, 924, 1024, 1123, 1222, 121, 221};
    // Month and day become one number that sorts like the calendar: 1 May is 501.
    const int key = month * 100 + day;
    int sign = 9; // before 21 January: still Capricorn
    // The two starts at the end of the table are smaller than the rest, so the largest start
    // passed so far is remembered. For 501 the start 421 wins, and the later 121 and 221 do not
    // replace it.
    int latest = 0;
    for (int s = 0; s < 12; ++s)
        if (starts[s] <= key && starts[s] > latest) {
            sign = s;
            latest = starts[s];
        }
    return sign;
}

int ChineseYearIndex(int year)
{
    return year % 12;
}

int ChineseYearNameRow(int year)
{
    // Turns the order that begins with Monkey into the one that begins with Rat. 2024 % 12 = 8
    // gives row (8 + 8) % 12 = 4, the dragon.
    return (ChineseYearIndex(year) + 8) % 12;
}

QString ChineseYearPicture(int year)
{
    static constexpr const char* pictures[12] = {"R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB",
                                                 "R_VOSDRAG", "R_VOSSNAK", "R_VOSHORS", "R_VOSKOZA",
                                                 "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};
    return QString::fromLatin1(pictures[ChineseYearNameRow(year)]);
}

QString HolidayHint(int index, int year, int language)
{
    const Holiday& h = HolidayEntry(index);
    QString hint = UnCalendar::HolidayNames[h.name][language];
    QStringList notes;
    // The anniversary is counted for the year shown: founded in 1812 and shown in 2024 gives 212.
    if (h.founded != 0) notes << QString::number(year - h.founded) + UnCalendar::AnniversarySuffix[language];
    // Codes outside the list, "ALL" and "RU-" in the table, match nothing and add no kind name;
    // without an anniversary as well, the hint is the bare name.
    for (int k = 0; k < 8; ++k)
        if (std::strcmp(h.Who, KindCodes[k]) == 0) notes << UnCalendar::HolidayKindNames[k][language];
    if (!notes.isEmpty()) hint += QStringLiteral(" (") + notes.join(QStringLiteral(", ")) + QLatin1Char(')');
    return hint;
}

} // namespace extras
