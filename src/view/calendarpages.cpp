#include "view/calendarpages.h"

#include <QFontMetrics>
#include <QPainter>
#include <memory>

#include "extras/holidays.h"
#include "look/draw.h"
#include "platform/resourcepack.h"
#include "words/words.h"

namespace extras {

namespace {

using platform::ResourceKind;
using platform::ResourcePack;

// Where the pictures go on a page.
constexpr QPoint ZodiacAt(17, 65);
constexpr QPoint PictureAt(3, 27);

// A point size of the classic canvas as a pixel height (96 pixels to the inch).
int pixelsOfPoints(int points)
{
    return (points * 4 + 1) / 3;
}

void drawPicture(QImage& page, const ResourcePack& pack, const QString& name, QPoint at = {})
{
    const QImage picture = pack.readImage(ResourceKind::Png, name);
    if (picture.isNull()) return;
    QPainter(&page).drawImage(at, picture);
}

void drawDatePage(QImage& page, const ResourcePack& pack, const QString& fontName, int daySize, int monthSize,
                  int language, const QDate& today)
{
    drawPicture(page, pack, QStringLiteral("R_BASE"));
    QPainter p(&page);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(today.dayOfWeek() == Qt::Sunday ? QColor(255, 0, 0) : QColor(Qt::black));
    QFont font(fontName);
    font.setPixelSize(pixelsOfPoints(daySize != 0 ? daySize : 12));
    p.setFont(font);
    TextOutCenter(QString::number(today.day()), 0, page.width(), 22, p);
    const QString month = UnCalendar::MonthNames[today.month() - 1][language];
    const int monthPoints = monthSize != 0 ? monthSize : 8;
    int points = month.size() > 8 ? monthPoints - 1 : monthPoints;
    // A face without the script's letters falls back to a wider one: the name never leaves the page.
    font.setPixelSize(pixelsOfPoints(points));
    while (points > 5 && QFontMetrics(font).horizontalAdvance(month) > page.width() - 6)
        font.setPixelSize(pixelsOfPoints(--points));
    p.setFont(font);
    TextOutCenter(month, 0, page.width(), 42, p);
    p.end();
    const int sign = ZodiacSign(today.day(), today.month());
    drawPicture(page, pack, QStringLiteral("R_%1").arg(sign + 1, 2, 10, QLatin1Char('0')), ZodiacAt);
}

} // namespace

bool MakeCalendarPages(const QString& fontName, int daySize, int monthSize, int language, TInfoCal& info,
                       int& pageCount, const QDate& today)
{
    const std::unique_ptr<ResourcePack> pack = ResourcePack::open(QLatin1String(CalendarLibrary));
    if (!pack) return false;
    const int year = today.year();

    // 1. The date page with the zodiac sign.
    drawDatePage(info.TB[0], *pack, fontName, daySize, monthSize, language, today);
    info.Hint[0] = UnCalendar::ZodiacNames[ZodiacSign(today.day(), today.month())][language];

    // 2. The animal of the calendar year.
    drawPicture(info.TB[1], *pack, QStringLiteral("R_BASE"));
    drawPicture(info.TB[1], *pack, ChineseYearPicture(year), PictureAt);
    info.Hint[1] = UnCalendar::ChineseYearNames[ChineseYearNameRow(year)][language];

    // 3. A page per holiday of the day, as many as there are pages.
    int page = 2;
    for (const int entry : HolidaysOn(today)) {
        if (page >= TInfoCal::Pages) break;
        QImage& picture = info.TB[static_cast<std::size_t>(page)];
        drawPicture(picture, *pack, QStringLiteral("R_BASE"));
        drawPicture(picture, *pack, QString::fromLatin1(HolidayEntry(entry).Res), PictureAt);
        info.Hint[static_cast<std::size_t>(page)] = HolidayHint(entry, year, language);
        ++page;
    }
    pageCount = page;
    return true;
}

} // namespace extras
