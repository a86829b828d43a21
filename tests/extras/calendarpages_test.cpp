/*
 * Hands MakeCalendarPages a set of pages painted in one flat colour, so that whatever the call
 * draws or leaves alone can be told from single pixels. The date is passed in each time, which
 * keeps the results the same on whatever day the tests run. The tests look first at the hints and
 * their count, then at the drawing, and last at a failing call, which has to leave its arguments
 * as they were.
 */
#include "view/calendarpages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/envguard.h"

using extras::MakeCalendarPages;

namespace {

// Marks a pixel nobody has drawn on; the tests compare with it exactly.
const QColor Table(0, 90, 40);

TInfoCal tablePages()
{
    TInfoCal info;
    for (QImage& page : info.TB) {
        page = QImage(60, 100, QImage::Format_RGB32);
        page.fill(Table);
    }
    return info;
}

// Pixels of the date texts drawn in pure red (the page's red band lies above them).
int redTextPixels(const QImage& page)
{
    // Rows above 22 are skipped because the red band would be counted on every day of the week.
    // The limits take strong red only: an edge pixel blended half with white, about (255, 128,
    // 128), fails the green test.
    int n = 0;
    for (int y = 22; y < 60; ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return n;
}

} // namespace

TEST(CalendarPages, TheHintsOfTheDaysPages)
{
    // The order is fixed: zodiac sign, Chinese year, then the holidays of the date. A day without
    // a holiday therefore has two pages, and 8 September 2022 with its two holidays has four.
    const struct
    {
        QDate date;
        std::vector<const char*> hints;
    } cases[] = {
        {{2025, 4, 20},
         {"Aries", "Year Of The Snake", "Easter (The Orthodox holiday)", "Easter (Catholic feast)"}},
        {{2026, 12, 31}, {"Capricorn", "Year Of The Horse"}},
        {{2026, 1, 1}, {"Capricorn", "Year Of The Horse", "New Year"}},
        {{2022, 9, 8},
         {"Virgo", "Year Of The Tiger", "Borodino day (210-th anniversary, Russian Festival)",
          "Nativity of the Mother of God (Catholic feast)"}},
        {{2027, 5, 6}, {"Taurus", "Year Of The Goat"}},
    };
    for (const auto& c : cases) {
        TInfoCal info = tablePages();
        int count = 0;
        ASSERT_TRUE(MakeCalendarPages(QStringLiteral("Comic Sans MS"), 0, 0, 0, info, count, c.date));
        // This has to stop the case on a mismatch, since the loop below uses count to index the
        // expected hints.
        ASSERT_EQ(count, static_cast<int>(c.hints.size())) << c.date.toString().toStdString();
        for (int p = 0; p < count; ++p)
            EXPECT_EQ(info.Hint[static_cast<std::size_t>(p)],
                      QString::fromUtf8(c.hints[static_cast<std::size_t>(p)]));
    }
}

TEST(CalendarPages, DrawnOverTheTableWithASundayInRed)
{
    TInfoCal sunday = tablePages(), monday = tablePages();
    int count = 0;
    ASSERT_TRUE(
        MakeCalendarPages(QStringLiteral("Comic Sans MS"), 0, 0, 1, sunday, count, QDate(2025, 4, 20)));
    ASSERT_TRUE(
        MakeCalendarPages(QStringLiteral("Comic Sans MS"), 0, 0, 1, monday, count, QDate(2025, 4, 21)));
    // The exact number of red pixels depends on how the font is rendered, so a lower bound is
    // enough here; the weekday must have none at all.
    EXPECT_GT(redTextPixels(sunday.TB[0]), 20);
    EXPECT_EQ(redTextPixels(monday.TB[0]), 0);
    EXPECT_EQ(monday.Hint[1], QStringLiteral("Год Змеи"));
    // The page's clear corners show the table; its middle is the page.
    EXPECT_EQ(monday.TB[0].pixelColor(0, 0), Table);
    EXPECT_NE(monday.TB[1].pixelColor(30, 60), Table);
    // Pages beyond the day's count stay as they were given.
    EXPECT_EQ(monday.TB[2].pixelColor(30, 60), Table);
}

TEST(CalendarPages, WithoutThePackNothingChanges)
{
    QTemporaryDir root;
    EnvGuard data{"BRIDGE_DATA_DIR", (root.path() + QStringLiteral("/data/")).toUtf8()};
    EnvGuard home{"BRIDGE_HOME", (root.path() + QStringLiteral("/games/bridge/")).toUtf8()};
    TInfoCal info = tablePages();
    info.Hint[0] = QStringLiteral("before");
    // A success on this date would set count to 4 and the first hint to Aries, so 5 and "before"
    // survive only if nothing was written.
    int count = 5;
    EXPECT_FALSE(
        MakeCalendarPages(QStringLiteral("Comic Sans MS"), 0, 0, 0, info, count, QDate(2025, 4, 20)));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(info.Hint[0], QStringLiteral("before"));
    EXPECT_EQ(info.TB[0].pixelColor(30, 50), Table);
}
