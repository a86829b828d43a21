#pragma once
// The two calendar pages beside the main menu: ImCalL shows the date page, ImCalR turns through
// the other pages of the day on the calendar timer. The pages are made by the calendar through
// mainScreenServices().MakeCalendarPages.
#include <QPoint>

class QTime;
struct MainScreenControls;
struct SharedState;

// Where a calendar image of the design place (x, y) sits at the window's scale: the 60 x 100
// page is not scaled, so it keeps the centre of its scaled place.
QPoint CalendarPlace(const SharedState& state, int designX, int designY);

// Places both images over the menu canvas, builds the pages of today and starts the calendar
// timer; false, with both images hidden and the timer stopped, when no page can be made.
bool SetupCalendar(MainScreenControls& c);
// One calendar timer tick at the time of day `now`: the pages of the new day just after
// midnight, the images hidden outside the menu, the next right-hand page.
void CalendarTick(MainScreenControls& c, const QTime& now);
