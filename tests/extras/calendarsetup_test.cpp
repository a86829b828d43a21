// The calendar on the main screen: places, the page turn of the calendar timer, and the hidden
// calendar when no page can be made.
#include "view/calendarsetup.h"

#include <QTime>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "look/picturebox.h"
#include "state/state.h"
#include "view/calendarpages.h"
#include "view/mainscreen.h"

namespace {

// A main screen cut down to what the calendar needs: the background, two page boxes and the timer.
// The service is fixed to 20 April 2025, a day with four pages, so one goes on the left and three
// are left to take turns on the right.
class MainScreenCalendar : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The calendar belongs to the menu; with this false a tick hides both pages, as the last
        // test shows.
        c.screen.MenuShown = true;
        window.resize(760, 500);
        c.window = &window;
        // The window is the parent of the boxes and the timer and deletes them, so nothing here
        // frees them.
        c.Image1 = new PictureBox(&window);
        c.Image1->place(window.rect());
        c.Image1->canvas().fill(QColor(0, 90, 40));
        c.ImCalL = new PictureBox(&window);
        c.ImCalR = new PictureBox(&window);
        c.TimerCal = new QTimer(&window);
        mainScreenServices().MakeCalendarPages = [](const QString& font, int day, int month, int language,
                                                    TInfoCal& info, int& count) {
            return extras::MakeCalendarPages(font, day, month, language, info, count, QDate(2025, 4, 20));
        };
    }
    // The service table is shared by the whole program. One test installs a lambda that refers to
    // its own local variables, so it must not stay there after the test ends.
    void TearDown() override { mainScreenServices() = {}; }

    SharedState state;
    QWidget window;
    MainScreenControls c{state};
};

} // namespace

TEST_F(MainScreenCalendar, PlacesBothPagesAndTurnsTheRightOne)
{
    ASSERT_TRUE(SetupCalendar(c));
    EXPECT_EQ(c.ImCalL->geometry(), QRect(150, 95, 60, 100));
    EXPECT_EQ(c.ImCalR->geometry(), QRect(550, 95, 60, 100));
    EXPECT_TRUE(c.TimerCal->isActive());
    EXPECT_EQ(c.TimerCal->interval(), 10000);
    EXPECT_EQ(c.ImCalL->toolTip(), QStringLiteral("Aries"));
    // The right side starts at page 1 and steps through 2 and 3, then returns to 1. Page 0, the
    // zodiac sign, stays on the left and never joins the turn.
    const QStringList turns = {
        QStringLiteral("Year Of The Snake"), QStringLiteral("Easter (The Orthodox holiday)"),
        QStringLiteral("Easter (Catholic feast)"), QStringLiteral("Year Of The Snake")};
    EXPECT_EQ(c.ImCalR->toolTip(), turns[0]);
    for (int k = 1; k < turns.size(); ++k) {
        // Noon is far from midnight, so the tick turns the page and does not rebuild the calendar.
        CalendarTick(c, QTime(12, 0));
        EXPECT_EQ(c.ImCalR->toolTip(), turns[k]) << k;
    }
}

TEST_F(MainScreenCalendar, KeepsTheCentreOfItsPlaceAtTwiceTheSize)
{
    state.WindowScaleX = state.WindowScaleY = state.WindowScale = 2.0;
    window.resize(1520, 1000);
    c.Image1->place(window.rect());
    ASSERT_TRUE(SetupCalendar(c));
    // The page keeps its 60 x 100 pixels while its place scales. At normal size the left centre is
    // (150 + 30, 95 + 50) = (180, 145); doubled it is (360, 290), and taking off half a page gives
    // (330, 240).
    EXPECT_EQ(c.ImCalL->pos(), QPoint(330, 240));
    EXPECT_EQ(c.ImCalR->pos(), QPoint(1130, 240));
}

TEST_F(MainScreenCalendar, HiddenAndStoppedWhenNoPageCanBeMade)
{
    // A first success shows the pages and starts the timer, so the checks below see a real change
    // and not the starting state.
    ASSERT_TRUE(SetupCalendar(c));
    mainScreenServices().MakeCalendarPages = [](const QString&, int, int, int, TInfoCal&, int&) {
        return false;
    };
    EXPECT_FALSE(SetupCalendar(c));
    EXPECT_TRUE(c.ImCalL->isHidden());
    EXPECT_TRUE(c.ImCalR->isHidden());
    EXPECT_FALSE(c.TimerCal->isActive());
}

TEST_F(MainScreenCalendar, HiddenOutsideTheMenuAndRebuiltJustAfterMidnight)
{
    int builds = 0;
    // Copied before the service is replaced, so the counting wrapper can pass the call on without
    // calling itself.
    const auto make = mainScreenServices().MakeCalendarPages;
    mainScreenServices().MakeCalendarPages = [&](const QString& f, int d, int m, int l, TInfoCal& i, int& n) {
        ++builds;
        return make(f, d, m, l, i, n);
    };
    ASSERT_TRUE(SetupCalendar(c));
    // The first build came from SetupCalendar and this tick makes the second. Twenty seconds later
    // the moment has passed, and the tick at 0:00:40 builds nothing.
    CalendarTick(c, QTime(0, 0, 20));
    EXPECT_EQ(builds, 2);
    CalendarTick(c, QTime(0, 0, 40));
    EXPECT_EQ(builds, 2);
    c.screen.MenuShown = false;
    // This is even nearer to midnight than the tick that rebuilt, but without the menu the pages
    // are hidden and no build is made.
    CalendarTick(c, QTime(0, 0, 10));
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(c.ImCalL->isHidden());
    EXPECT_TRUE(c.ImCalR->isHidden());
}
