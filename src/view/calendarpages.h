#pragma once
// The holiday calendar's pages of a day, drawn from the pictures of the calendar pack over the
// backgrounds that the main screen put into them.
#include <QDate>
#include <QString>

#include "extras/calendarinfo.h"

namespace extras {

// The calendar's picture pack, looked up like every pack.
inline constexpr const char* CalendarLibrary = "QorCalendar01.dll";

// Draws the date page, the Chinese-year page and a page per holiday of `today` (at most six)
// into info.TB and their tooltips into info.Hint, and sets pageCount to the last page made.
// fontName is the face of the date page; daySize and monthSize replace the point sizes of the
// day number (12) and the month name (8) when not 0. False, with nothing changed, when the
// calendar pack is missing.
bool MakeCalendarPages(const QString& fontName, int daySize, int monthSize, int language, TInfoCal& info,
                       int& pageCount, const QDate& today);

} // namespace extras
