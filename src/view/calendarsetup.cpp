/*
 * Places, fills and turns the two calendar images. SetupCalendar builds the day's pages over
 * copies of the menu canvas and keeps them in CalendarState; showNextPage then walks through them
 * on the right image. CalendarTick drives the turning and builds the pages anew at midnight.
 */
#include "view/calendarsetup.h"

#include <QPainter>
#include <QTime>
#include <QTimer>

#include "look/picturebox.h"
#include "platform/numeric.h"
#include "state/state.h"
#include "view/mainscreen.h"

namespace {

constexpr int PageWidth = 60;
constexpr int PageHeight = 100;
constexpr int PageTurnMs = 10000;

void showPage(PictureBox* box, const CalendarState& cal, int page)
{
    // Pages count from 1, the arrays from 0.
    const auto i = static_cast<std::size_t>(page - 1);
    box->setToolTip(cal.CalendarInfo.Hint[i]);
    QPainter(&box->canvas()).drawImage(0, 0, cal.CalendarInfo.TB[i]);
    box->refresh();
}

// Shows page CalendarPagePos on the right image and moves on, after the last page back to 2.
void showNextPage(MainScreenControls& c)
{
    CalendarState& cal = c.calendar;
    if (cal.CalendarPageCount < 2) return;
    // The position may be stale after a rebuild with fewer pages, so it is brought back into
    // 2..CalendarPageCount. With 4 pages the order is 2, 3, 4, 2.
    if (cal.CalendarPagePos < 2 || cal.CalendarPagePos > cal.CalendarPageCount) cal.CalendarPagePos = 2;
    showPage(c.ImCalR, cal, cal.CalendarPagePos);
    cal.CalendarPagePos = cal.CalendarPagePos >= cal.CalendarPageCount ? 2 : cal.CalendarPagePos + 1;
}

} // namespace

QPoint CalendarPlace(const SharedState& s, int designX, int designY)
{
    // The second term is half of what the page would have grown. At scale 1.5, x = 150 gives 225 +
    // 15 = 240: the page spans 240 to 300 and keeps the centre 270 of the scaled place 225 to 315.
    return {platform::Round(s.WindowScaleX * designX) + platform::Round((s.WindowScaleX - 1) * PageWidth / 2),
            platform::Round(s.WindowScaleY * designY) +
                platform::Round((s.WindowScaleY - 1) * PageHeight / 2)};
}

bool SetupCalendar(MainScreenControls& c)
{
    c.ImCalL->place(QRect(CalendarPlace(c.state, 150, 95), QSize(PageWidth, PageHeight)));
    c.ImCalR->place(QRect(CalendarPlace(c.state, 550, 95), QSize(PageWidth, PageHeight)));
    // The pages start as the menu canvas under their image, so that the pictures' clear parts
    // show the table.
    TInfoCal pages;
    // The images must be placed by now, because their positions choose the piece of canvas. Page 0
    // belongs to the left image, the others to the right one.
    for (std::size_t i = 0; i < pages.TB.size(); ++i) {
        const PictureBox* under = i == 0 ? c.ImCalL : c.ImCalR;
        pages.TB[i] = c.Image1->canvas().copy(QRect(under->pos(), under->size()));
    }
    int count = 0;
    if (!mainScreenServices().MakeCalendarPages(QStringLiteral("Comic Sans MS"), 0, 0, c.state.Language,
                                                pages, count)) {
        c.ImCalL->hide();
        c.ImCalR->hide();
        c.TimerCal->stop();
        return false;
    }
    CalendarState& cal = c.calendar;
    // The pages are stored only after success, so a failed build leaves the earlier ones in the
    // state.
    cal.CalendarInfo = std::move(pages);
    cal.CalendarPageCount = count;
    showPage(c.ImCalL, cal, 1);
    c.TimerCal->start(PageTurnMs);
    // Set before showNextPage, which shows page 2 at once and moves the position on.
    cal.CalendarPagePos = 2;
    c.ImCalL->show();
    c.ImCalR->show();
    showNextPage(c);
    return true;
}

void CalendarTick(MainScreenControls& c, const QTime& now)
{
    const bool menu = c.screen.MenuShown;
    // The window of 30 seconds is wider than the 10 seconds between ticks, so a tick falls into
    // it; a later tick inside it just builds the same day again.
    if (menu && now >= QTime(0, 0) && now <= QTime(0, 0, 30)) SetupCalendar(c);
    if (!menu) {
        c.ImCalL->hide();
        c.ImCalR->hide();
    }
    showNextPage(c);
}
