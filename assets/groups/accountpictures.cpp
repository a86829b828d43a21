// The program's own pictures of the club account windows: state lamps, the account and earth
// icons, header ribbons, the profile field icons, photo placeholders and frame, platform and
// currency pictures, the plain background, the sex faces and the six strips of country flags.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "art/canvas.h"
#include "art/gifwriter.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// Paints small pictures with QPainter and stores them in a pack under fixed names. Most painters
// return one finished image; the two animated ones collect a list of frames and pass it to
// art::writeGif, whose empty result is reported as an error. Flags take a longer path: a table row
// holds a short design string, flag parses and paints it with the help of stripes and flagColour,
// and flagStrip sets the results side by side. drawAccountPictures calls all of this in turn, and
// a compile-time check pins the number of rows in each flag table.
QImage lamp(const QColor& colour)
{
    QImage image = art::canvas(24, 24);
    QPainter p(&image);
    art::smooth(p);
    // The highlight sits at 9, 8 while the disc is centred on 12, 12, so the lamp looks lit from
    // the upper left and darkens towards the lower right.
    QRadialGradient g(9, 8, 14);
    g.setColorAt(0, colour.lighter(190));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(170));
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(g);
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    return image;
}

// A head and shoulders, the sign of a member.
void person(QPainter& p, const QRectF& box, const QColor& colour)
{
    // Every measure below is a fraction of the box, so one drawing serves the 48-pixel icon and
    // the 200 x 250 photo. The outline scales too: a box 40 wide gets a 1-pixel pen, one 160 wide
    // a 4-pixel pen.
    const double w = box.width(), h = box.height();
    p.setPen(QPen(colour.darker(160), w / 40));
    p.setBrush(colour);
    p.drawEllipse(QRectF(box.left() + w * 0.32, box.top() + h * 0.08, w * 0.36, h * 0.36));
    QPainterPath body;
    body.moveTo(box.left() + w * 0.12, box.bottom());
    // Both control points lie at 0.45 of the height, but a cubic curve passes below them: its
    // crest is at 0.25 * 1 + 0.75 * 0.45, about 0.59. The head ends at 0.44, so a gap stays
    // between head and shoulders.
    body.cubicTo(box.left() + w * 0.12, box.top() + h * 0.45, box.right() - w * 0.12, box.top() + h * 0.45,
                 box.right() - w * 0.12, box.bottom());
    body.closeSubpath();
    p.drawPath(body);
}

QImage accountIcon()
{
    QImage image = art::canvas(48, 48);
    QPainter p(&image);
    art::smooth(p);
    person(p, QRectF(2, 4, 40, 42), QColor(70, 120, 210));
    return image;
}

QImage earthIcon()
{
    QImage image = art::canvas(48, 48);
    QPainter p(&image);
    art::smooth(p);
    QRadialGradient sea(18, 16, 30);
    sea.setColorAt(0, QColor(120, 190, 255));
    sea.setColorAt(1, QColor(20, 70, 170));
    p.setPen(QPen(QColor(10, 40, 110), 1.5));
    p.setBrush(sea);
    p.drawEllipse(QRectF(3, 3, 42, 42));
    // The land is drawn without an outline. Its three ellipses lie wholly inside the globe's
    // circle of radius 21 about 24, 24, so no clipping is needed; keep that in mind when moving
    // them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 160, 70));
    p.drawEllipse(QRectF(10, 10, 14, 10));
    p.drawEllipse(QRectF(24, 22, 12, 16));
    p.drawEllipse(QRectF(12, 26, 8, 8));
    return image;
}

// A red ribbon with rolled ends, the header band of the plain look.
QImage ribbon(int w, int h)
{
    QImage image = art::canvas(w, h);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(200, 40, 40));
    g.setColorAt(0.5, QColor(150, 10, 20));
    g.setColorAt(1, QColor(100, 0, 10));
    // The rolled ends are sized from the height, not the width, so the 150 and 610 wide ribbons of
    // height 64 have the same ends: 22.4 pixels each.
    const double fold = h * 0.35;
    p.setPen(QPen(QColor(70, 0, 0), 1.5));
    p.setBrush(QColor(110, 0, 10));
    p.drawRect(QRectF(1, h * 0.2, fold, h * 0.7));
    p.drawRect(QRectF(w - fold - 1, h * 0.2, fold, h * 0.7));
    // The band goes on after the ends and hides their inner parts. At height 64 it begins at x
    // 13.4 and stops at y 52.2, while the ends begin at x 1 and reach down to 57.6, so they show
    // at the side and below.
    p.setBrush(g);
    p.drawRoundedRect(QRectF(fold * 0.6, 1, w - fold * 1.2, h * 0.8), 6, 6);
    p.setPen(QPen(QColor(250, 210, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(fold * 0.6 + 4, 5, w - fold * 1.2 - 8, h * 0.8 - 8), 4, 4);
    return image;
}

// A round badge with a short sign: the icons of the profile fields.
QImage badge(int size, const QColor& colour, const QString& sign)
{
    QImage image = art::canvas(size, size);
    QPainter p(&image);
    art::smooth(p);
    QRadialGradient g(size * 0.35, size * 0.3, size * 0.8);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour.darker(140));
    p.setPen(QPen(colour.darker(200), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // A longer sign gets a smaller face so that it fits the disc. At size 32 the integer divisions
    // give 19 for one character and 12 for two.
    p.setFont(art::comicFace(sign.size() > 1 ? size * 2 / 5 : size * 3 / 5));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, sign);
    return image;
}

QImage photoPlaceholder(const QColor& colour, bool woman)
{
    // The image is not cleared first: the gradient's colours are opaque and fill the whole
    // rectangle. The size equals the opening of photoFrame.
    QImage image(200, 250, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient g(0, 0, 0, 250);
    g.setColorAt(0, QColor(235, 235, 245));
    g.setColorAt(1, QColor(180, 185, 205));
    QPainter p(&image);
    p.fillRect(image.rect(), g);
    art::smooth(p);
    // The hair must come before the figure, since the head is painted over its middle. The ellipse
    // spans x 50 to 150 and the head about 71 to 129, which leaves roughly 21 pixels of hair on
    // each side. person sets its own pen and brush, so the ones chosen here do not carry over.
    if (woman) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour.darker(150));
        p.drawEllipse(QRectF(50, 30, 100, 130));
    }
    person(p, QRectF(20, 40, 160, 210), colour);
    return image;
}

QImage photoFrame()
{
    QImage image = art::canvas(240, 290);
    QPainter p(&image);
    art::smooth(p);
    // Two nested rectangles in one path make a frame: with QPainterPath's default odd-even fill,
    // the area inside both counts as outside and stays unpainted. The opening is 200 x 250 at 20,
    // 20, the size of the photo placeholders. Filling the path with the winding rule could close
    // the opening.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(1, 1, 238, 288), 10, 10);
    frame.addRect(QRectF(20, 20, 200, 250));
    QLinearGradient g(0, 0, 240, 290);
    g.setColorAt(0, QColor(250, 220, 120));
    g.setColorAt(0.5, QColor(190, 130, 30));
    g.setColorAt(1, QColor(250, 210, 100));
    p.setPen(QPen(QColor(110, 60, 0), 2));
    p.setBrush(g);
    p.drawPath(frame);
    return image;
}

QImage starFrame()
{
    QImage image = art::canvas(62, 62);
    QPainter p(&image);
    art::smooth(p);
    // A pen straddles its line: 4 pixels wide at 3 covers 1 to 5, which keeps a 1-pixel margin to
    // the edge of the picture. The thin line at 7 then starts at 6.25, clear of the thick one.
    p.setPen(QPen(QColor(250, 210, 80), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, 56, 56), 10, 10);
    p.setPen(QPen(QColor(120, 60, 0), 1.5));
    p.drawRoundedRect(QRectF(7, 7, 48, 48), 7, 7);
    return image;
}

// The window of a desktop computer.
QImage desktopIcon()
{
    QImage image = art::canvas(48, 48);
    QPainter p(&image);
    art::smooth(p);
    const QColor tiles[4] = {QColor(240, 80, 40), QColor(120, 190, 30), QColor(0, 160, 240),
                             QColor(255, 190, 0)};
    // The index gives the column by remainder and the row by division: tile 2 is column 0, row 1,
    // at 6, 25. Tiles of 17 on a pitch of 19 leave a gap of 2.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(6 + (i % 2) * 19, 6 + (i / 2) * 19, 17, 17), tiles[i]);
    return image;
}

// A telephone with a little robot head.
QImage phoneIcon()
{
    QImage image = art::canvas(48, 48);
    QPainter p(&image);
    art::smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 60));
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock, so 0 to
    // 180 * 16 is the upper half. The dome ends at y 20, the middle of its rectangle, and the body
    // starts at 22, which leaves the neck gap.
    p.drawPie(QRectF(10, 8, 28, 24), 0, 180 * 16);
    p.drawRoundedRect(QRectF(10, 22, 28, 20), 4, 4);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(17, 13, 4, 4));
    p.drawEllipse(QRectF(27, 13, 4, 4));
    return image;
}

// A gold coin with the currency's letter.
QImage coin(int size, bool stack)
{
    QImage image = art::canvas(size, size);
    QPainter p(&image);
    art::smooth(p);
    const int count = stack ? 3 : 1;
    for (int i = 0; i < count; ++i) {
        const double d = size * (stack ? 0.7 : 0.9);
        // Each later coin moves a tenth of the size to the right and up, and covers part of the
        // one before. For three coins of 128 the corners are at 6.4, 32, then 19.2, 19.2, then 32,
        // 6.4. With a diameter of 0.7 the stack spans 0.05 to 0.95 of the picture, the same margin
        // as the single coin of 0.9.
        const QRectF r(size * 0.05 + i * size * 0.1, size * 0.05 + (count - 1 - i) * size * 0.1, d, d);
        QRadialGradient g(r.center() - QPointF(d / 5, d / 5), d * 0.7);
        g.setColorAt(0, QColor(255, 240, 150));
        g.setColorAt(1, QColor(200, 140, 10));
        p.setPen(QPen(QColor(120, 70, 0), size / 40.0));
        p.setBrush(g);
        p.drawEllipse(r);
        p.setFont(art::comicFace(static_cast<int>(d * 0.55)));
        p.setPen(QColor(130, 70, 0));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Q"));
    }
    return image;
}

QImage sexFace(bool woman)
{
    QImage image = art::canvas(16, 16);
    QPainter p(&image);
    art::smooth(p);
    const QColor colour = woman ? QColor(230, 90, 160) : QColor(50, 110, 220);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(QColor(255, 220, 180));
    p.drawEllipse(QRectF(2, 2, 12, 12));
    p.setBrush(colour);
    // The hair is the upper half of an ellipse laid over the finished face. The woman's reaches
    // down to y 7.5 and the man's to 5, so the eyes at 9 stay free in both.
    if (woman)
        p.drawChord(QRectF(1, 1, 14, 13), 0, 180 * 16);
    else
        p.drawChord(QRectF(2, 1, 12, 8), 0, 180 * 16);
    p.setPen(QPen(QColor(40, 30, 30), 1.2));
    p.drawPoint(QPointF(6, 9));
    p.drawPoint(QPointF(10, 9));
    return image;
}

// Flags, 14 x 12, described in a small language: "H:rwb" horizontal stripes, "V:..." vertical
// stripes, "+c" a canton of colour c, "N:b,c" a Nordic cross, "P:b,c" a centred cross, "X:a,b"
// two diagonal halves, "D:b,c" a disc, "T:stripes,c" stripes with a hoist triangle, "U" a blue
// ensign with the crosses in its canton, "Q" the unknown country.
QColor flagColour(QChar c)
{
    switch (c.toLatin1()) {
    case 'r':
        return QColor(206, 17, 38);
    case 'w':
        return QColor(250, 250, 250);
    case 'b':
        return QColor(0, 56, 168);
    case 'n':
        return QColor(0, 33, 91);
    case 'g':
        return QColor(0, 122, 61);
    case 'y':
        return QColor(252, 209, 22);
    case 'k':
        return QColor(20, 20, 20);
    case 'o':
        return QColor(255, 130, 0);
    case 'l':
        return QColor(90, 170, 230);
    case 'm':
        return QColor(140, 20, 50);
    default:
        return QColor(160, 160, 160);
    }
}

// Splits the whole flag evenly between the letters, so repeating a letter widens its stripe:
// "ryyr" gives a middle band twice as high as the outer ones. An empty string paints nothing.
void stripes(QPainter& p, const QString& colours, bool horizontal)
{
    const int n = static_cast<int>(colours.size());
    for (int i = 0; i < n; ++i) {
        // Both edges come from the same formula, so the end of one stripe is the start of the next
        // and the last ends exactly at 12 or 14. Three horizontal colours give 0, 4, 8 and 12.
        // Adding up a rounded stripe size instead could leave a strip uncovered.
        const double a = (horizontal ? 12.0 : 14.0) * i / n, b = (horizontal ? 12.0 : 14.0) * (i + 1) / n;
        p.fillRect(horizontal ? QRectF(0, a, 14, b - a) : QRectF(a, 0, b - a, 12), flagColour(colours[i]));
    }
}

// Parses one design string and paints it in layers: field, emblem, canton, outline. "H:r+y" splits
// into the kind H, the main part "r" and the canton colour y; "T:br,w" into the stripes "br" and
// the wedge colour w.
QImage flag(const QString& design)
{
    QImage image(14, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // An empty design is treated as the unknown country, which also avoids reading a first
    // character that is not there.
    const QChar kind = design.isEmpty() ? QLatin1Char('Q') : design[0];
    const QString body = design.mid(2);
    const QString main = body.section(QLatin1Char('+'), 0, 0);
    // For one-letter designs such as "U" the text after position 2 is empty, yet splitting an
    // empty string still returns one empty part. That is why parts[0] below can be read without a
    // check.
    const QStringList parts = main.split(QLatin1Char(','));
    // Gives the first letter of a comma-separated part. A missing or empty part becomes white:
    // "D:r" would be a white disc on red.
    const auto colourAt = [&](int part) {
        return parts.size() > part && !parts[part].isEmpty() ? parts[part][0] : QChar('w');
    };
    switch (kind.toLatin1()) {
    case 'H':
        stripes(p, parts[0], true);
        break;
    case 'V':
        stripes(p, parts[0], false);
        break;
    case 'N':
        p.fillRect(image.rect(), flagColour(colourAt(0)));
        // The upright bar covers x 4 and 5, left of the middle at 7, which sets this cross apart
        // from the centred one below.
        p.fillRect(QRect(4, 0, 2, 12), flagColour(colourAt(1)));
        p.fillRect(QRect(0, 5, 14, 2), flagColour(colourAt(1)));
        break;
    case 'P':
        // The bars stop short of the edge, 1 pixel at top and bottom and 2 at the sides, so the
        // field shows all round the cross.
        p.fillRect(image.rect(), flagColour(colourAt(0)));
        p.fillRect(QRect(6, 1, 2, 10), flagColour(colourAt(1)));
        p.fillRect(QRect(2, 5, 10, 2), flagColour(colourAt(1)));
        break;
    case 'X': {
        // The second colour fills the whole flag, then the first covers the upper left triangle,
        // so "X:y,o" is yellow above the diagonal and orange below.
        p.fillRect(image.rect(), flagColour(colourAt(1)));
        QPainterPath half;
        half.moveTo(0, 0);
        half.lineTo(14, 0);
        half.lineTo(0, 12);
        half.closeSubpath();
        p.fillPath(half, flagColour(colourAt(0)));
        break;
    }
    case 'D':
        p.fillRect(image.rect(), flagColour(colourAt(0)));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(flagColour(colourAt(1)));
        p.drawEllipse(QRectF(4, 3, 6, 6));
        break;
    case 'T': {
        // The stripes come first because the wedge, whose tip reaches 6, 6, has to lie over their
        // left ends.
        stripes(p, parts[0], true);
        QPainterPath wedge;
        wedge.moveTo(0, 0);
        wedge.lineTo(6, 6);
        wedge.lineTo(0, 12);
        wedge.closeSubpath();
        p.fillPath(wedge, flagColour(colourAt(1)));
        break;
    }
    case 'U':
        p.fillRect(image.rect(), flagColour(QLatin1Char('n')));
        // White bars 2 pixels thick go down first and the 1-pixel red bars over them, which leaves
        // a thin white edge beside the red. In the other order the white would hide the red.
        p.fillRect(QRect(0, 2, 7, 2), flagColour(QLatin1Char('w')));
        p.fillRect(QRect(2, 0, 2, 6), flagColour(QLatin1Char('w')));
        p.fillRect(QRect(0, 2, 7, 1), flagColour(QLatin1Char('r')));
        p.fillRect(QRect(3, 0, 1, 6), flagColour(QLatin1Char('r')));
        p.fillRect(QRect(9, 7, 2, 2), flagColour(QLatin1Char('w')));
        break;
    default:
        p.fillRect(image.rect(), QColor(200, 200, 200));
        p.setPen(QColor(90, 90, 90));
        p.setFont(art::comicFace(10));
        p.drawText(QRectF(0, 0, 14, 12), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    // The search runs in body, since main has already lost everything from the plus sign on. A
    // plus at the very end has no colour letter after it and is ignored.
    const int canton = body.indexOf(QLatin1Char('+'));
    if (canton >= 0 && canton + 1 < body.size()) p.fillRect(QRect(0, 0, 6, 6), flagColour(body[canton + 1]));
    p.setPen(QColor(60, 60, 60, 140));
    // The disc design leaves its brush set; without this reset the outline below would fill the
    // flag with the disc's colour.
    p.setBrush(Qt::NoBrush);
    // A 1-pixel pen needs a rectangle one less in each direction: 13 x 11 runs along the border of
    // the 14 x 12 picture. Being half transparent, it darkens the colours beneath instead of
    // replacing them.
    p.drawRect(QRectF(0, 0, 13, 11));
    return image;
}

// One row per country, in the order of the continent tables.
const char* const kEurope[] = {"Q",     "H:wbr",  "D:r,k", "V:byr",  "H:rwr",         "H:rrg", "V:kyr",
                               "D:b,y", "H:wgr",  "H:rwb", "T:wr,b", "N:r,w",         "H:bkw", "N:w,r",
                               "N:w,b", "V:bwr",  "H:kry", "H:wwr",  "H:bwbwbwbwb+b", "P:w,r", "H:rwg",
                               "N:b,r", "V:gwo",  "D:r,w", "V:gwr",  "X:w,r",         "H:mwm", "H:br",
                               "H:ygr", "H:rwl",  "D:r,y", "V:wr",   "V:byr",         "H:rw",  "H:rwb",
                               "N:r,b", "H:wr",   "V:grr", "V:byr",  "H:wl",          "H:rbw", "H:wbr",
                               "H:wbr", "H:ryyr", "N:b,y", "P:r,w",  "H:by",          "V:yw",  "U"};
// The position in the table is the position in the strip: row 0 is the unknown country and row 10,
// "H:r+y", starts at x 140. A row inserted in the middle shifts all the pictures after it.
const char* const kAsia[] = {
    "Q",       "V:krg",      "H:rbo", "H:lrg",   "V:wrr", "D:g,r",   "X:y,o", "U",      "H:ywy",
    "H:brrb",  "H:r+y",      "D:w,o", "T:rr,k",  "P:w,r", "D:r,w",   "H:owg", "H:rw",   "H:gwr",
    "H:rwk",   "H:bwwwb",    "D:w,r", "T:kwg,r", "D:l,y", "T:gwr,k", "D:r,y", "H:brrb", "H:rwr",
    "D:g,w",   "H:rwrwrw+n", "D:r,g", "V:rbr",   "H:ygr", "D:r,b",   "H:brb", "H:wrg",  "V:wgg",
    "T:br,w",  "V:wmm",      "D:g,w", "H:rw",    "D:w,r", "V:yom",   "H:rwk", "H:r+n",  "H:rwg",
    "H:rwbwr", "D:r,w",      "V:mgg", "T:gwk,r", "H:lwg", "D:r,y",   "H:rwk"};
// The last row but one, "H:rwrwrwr+n", shows the layers at work: seven stripes of 12 / 7 pixels
// each, then a 6 x 6 dark blue canton over their upper left corner.
const char* const kNorthAmerica[] = {
    "Q",         "U",     "D:r,k",   "H:lly",     "T:lyl,k", "V:nyn", "D:b,w", "U",           "U",
    "V:rwr",     "U",     "H:bwrwb", "T:bwbwb,r", "D:g,r",   "P:b,w", "H:bwb", "H:wr",        "D:r,y",
    "V:lwl",     "H:br",  "H:bwb",   "X:g,y",     "T:gk,r",  "V:gwr", "U",     "H:bwb",       "V:wr",
    "T:rwrwr,b", "X:g,k", "D:l,y",   "H:blw",     "V:byg",   "X:r,k", "U",     "H:rwrwrwr+n", "D:w,y"};
// "H:wr+b" puts its canton exactly beside the white half, as both are 6 high. "H:yybr" gives
// yellow 6 rows, blue 3 and red 3.
const char* const kSouthAmerica[] = {"Q",      "H:lwl",  "H:ryg", "D:g,y",       "H:wr+b",
                                     "H:yybr", "H:yybr", "U",     "T:gg,y",      "H:rwb",
                                     "V:rwr",  "U",      "H:grg", "H:wbwbwbwbw", "H:ybr"};
// "H:nnynn" repeats a letter to get a thin middle stripe: one fifth of the height, between two
// dark bands of two fifths each.
const char* const kOceania[] = {"Q",     "T:bwb,r", "U",       "U",     "U",     "H:rwr", "D:n,r",  "H:rrwb",
                                "D:b,w", "D:l,w",   "H:nnynn", "U",     "H:y+n", "V:gwg", "D:b,w",  "D:l,y",
                                "X:r,k", "U",       "H:r+n",   "X:b,g", "H:r+w", "U",     "T:rg,k", "H:r+w"};
// The longest table: 55 rows make a strip 770 pixels wide. A single colour can be written as one
// letter or repeated, as in "H:ggg".
const char* const kAfrica[] = {
    "Q",         "V:gw",    "H:rk",      "T:yr,g",      "H:lwkwl",  "H:rg",   "X:r,g",      "V:gry",
    "H:bbwrwbb", "H:bwgy",  "V:byr",     "T:ywrb,g",    "X:g,y",    "X:l,r",  "T:lg,w",     "H:rwk",
    "T:gwr,b",   "T:gb,r",  "H:gyr",     "H:gyb",       "H:rwbwg",  "H:ryg",  "V:ryg",      "T:yg,r",
    "V:owg",     "H:kwrwg", "H:bwg",     "H:rwrwrwr+n", "H:rkg",    "T:rg,w", "H:krg",      "V:gyr",
    "D:g,y",     "H:rbyg",  "D:r,g",     "T:gky,r",     "X:b,r",    "H:owg",  "V:gwg",      "H:llyg",
    "U",         "H:gyg",   "V:gyr",     "H:byrwg",     "H:gwl",    "D:l,w",  "T:rgb,g",    "T:rwk,g",
    "H:byrryb",  "X:g,l",   "H:gygyg+r", "D:r,w",       "H:kyrkyr", "H:ggg",  "T:gyrkryg,w"};

// The star of the account state: it turns and glows, in flat colours for the GIF palette.
QByteArray stateStar(const QColor& colour)
{
    std::vector<QImage> frames;
    for (int f = 0; f < 12; ++f) {
        QImage frame = art::canvas(48, 48);
        QPainter p(&frame);
        QPainterPath path;
        // The star turns 6 degrees a frame, 72 in twelve frames. That is the angle between two
        // points of a five-pointed star, so frame 0 follows frame 11 smoothly. The outer radius
        // runs 21, 20, 19, 18, 19, 20 and repeats, two pulses per loop. A new frame count has to
        // fit both cycles.
        const double turn = f * M_PI / 30, outer = 21 - (f % 6 < 3 ? f % 6 : 6 - f % 6), inner = outer * 0.45;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, alternately on the outer and inner radius. Since y
            // grows downwards, -90 degrees puts the first point at the top.
            const double a = -M_PI / 2 + turn + i * M_PI / 5;
            const double r = i % 2 ? inner : outer;
            const QPointF pt(24 + r * std::cos(a), 24 + r * std::sin(a));
            i ? path.lineTo(pt) : path.moveTo(pt);
        }
        path.closeSubpath();
        p.setPen(QPen(colour.darker(180), 2));
        p.setBrush(colour);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(colour.lighter(160));
        p.drawEllipse(QPointF(24, 24), inner * 0.6, inner * 0.6);
        frames.push_back(frame);
    }
    return art::writeGif(frames, 10);
}

// A coin that spins about its upright axis.
QByteArray spinningCoin()
{
    std::vector<QImage> frames;
    for (int f = 0; f < 16; ++f) {
        QImage frame = art::canvas(128, 128);
        QPainter p(&frame);
        // Half the visible width of the coin. The absolute cosine repeats after half a turn, so 16
        // frames over 180 degrees are enough for an endless spin.
        const double half = 56 * std::abs(std::cos(f * M_PI / 16));
        p.setPen(QPen(QColor(120, 70, 0), 3));
        p.setBrush(QColor(240, 190, 40));
        // The extra pixel keeps the coin visible edge-on: in frame 8 half is practically 0 and the
        // ellipse is still 1 wide.
        p.drawEllipse(QRectF(64 - half, 8, 2 * half + 1, 112));
        // The letter is left out when the coin is too narrow for it. Frame 6 has a half width of
        // 21.4 and shows it, while frames 7 to 9, at 10.9 or less, stay plain.
        if (half > 20) {
            p.setPen(QColor(150, 90, 0));
            QFont font = art::comicFace(64);
            // Squeezes the letter by the same factor as the coin: frame 6 gives 38 percent, frame
            // 0 the full 100. The value must be a whole number of at least 1 for setStretch.
            font.setStretch(std::max(1, static_cast<int>(100 * half / 56)));
            p.setFont(font);
            p.drawText(QRectF(64 - half, 8, 2 * half, 112), Qt::AlignCenter, QStringLiteral("Q"));
        }
        frames.push_back(frame);
    }
    return art::writeGif(frames, 8);
}

// Taking the array by reference lets the compiler supply the row count, so the width always
// matches the table: 49 rows give 686 pixels. A plain pointer would not compile here.
template <std::size_t N> QImage flagStrip(const char* const (&rows)[N])
{
    QImage strip = art::canvas(static_cast<int>(N) * 14, 12);
    QPainter p(&strip);
    for (std::size_t i = 0; i < N; ++i)
        p.drawImage(static_cast<int>(i) * 14, 0, flag(QString::fromLatin1(rows[i])));
    return strip;
}

// Adds everything in the group by name. The names are plain strings with no check at compile time,
// so a changed one has to be changed wherever the picture is asked for.
void drawAccountPictures(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("LampR24"), lamp(QColor(220, 30, 30)));
    pack.addPng(QStringLiteral("LampY24"), lamp(QColor(240, 200, 20)));
    pack.addPng(QStringLiteral("LampG24"), lamp(QColor(30, 190, 60)));
    pack.addPng(QStringLiteral("Account48"), accountIcon());
    pack.addPng(QStringLiteral("Earth48"), earthIcon());
    pack.addPng(QStringLiteral("GCap150"), ribbon(150, 64));
    pack.addPng(QStringLiteral("GCap610"), ribbon(610, 64));
    pack.addPng(QStringLiteral("GLenta280x090"), ribbon(280, 90));
    pack.addPng(QStringLiteral("GLenta590x116"), ribbon(590, 116));
    // The header band of the general score (the end of a cycle's is the club tables' one).
    pack.addPng(QStringLiteral("GLenta200x100"), ribbon(200, 100));

    // One profile icon: its name in the pack, its badge colour and the sign drawn on it. All three
    // are constants, and badge picks the letter size from the length of the sign.
    struct Field
    {
        const char* name;
        QColor colour;
        const char* sign;
    };
    const Field fields[] = {
        {"GAcName1", QColor(60, 120, 220), "N"},       {"GAcName2", QColor(60, 100, 190), "F"},
        {"GAcAbout", QColor(120, 80, 200), "i"},       {"GAcTelephone", QColor(40, 160, 80), "T"},
        {"GAcEMail", QColor(220, 120, 30), "@"},       {"GAcWebSite", QColor(30, 140, 200), "W"},
        {"GAcSkype", QColor(0, 175, 240), "S"},        {"GAcOK", QColor(240, 140, 0), "OK"},
        {"GAcVK", QColor(70, 120, 180), "VK"},         {"GAcTelegram", QColor(40, 160, 220), "Tg"},
        {"GAcFaceBook", QColor(60, 90, 150), "f"},     {"GAcTwitter", QColor(30, 160, 240), "X"},
        {"GAcInstagramm", QColor(200, 50, 130), "In"}, {"GAcYouTube", QColor(220, 30, 30), "Yt"}};
    for (const Field& f : fields)
        pack.addPng(QString::fromLatin1(f.name), badge(32, f.colour, QString::fromLatin1(f.sign)));
    pack.addPng(QStringLiteral("GAcNoM"), photoPlaceholder(QColor(80, 110, 170), false));
    pack.addPng(QStringLiteral("GAcNoF"), photoPlaceholder(QColor(190, 90, 140), true));
    pack.addPng(QStringLiteral("GAcFrame"), photoFrame());
    pack.addPng(QStringLiteral("RamkaAc"), starFrame());
    pack.addPng(QStringLiteral("Windows"), desktopIcon());
    pack.addPng(QStringLiteral("Android"), phoneIcon());
    pack.addPng(QStringLiteral("GQors128"), coin(128, false));
    pack.addPng(QStringLiteral("GQorsT128"), coin(128, true));
    const std::pair<const char*, QColor> stars[] = {
        {"StarR0", QColor(220, 40, 40)}, {"StarY0", QColor(240, 200, 30)}, {"StarG0", QColor(40, 180, 60)}};
    // Each star is encoded before it is stored, so an empty result can be reported together with
    // the star's name.
    for (const auto& [name, colour] : stars) {
        const QByteArray gif = stateStar(colour);
        if (gif.isEmpty())
            pack.addError(QStringLiteral("the star %1 could not be written").arg(QLatin1String(name)));
        pack.addGif(QString::fromLatin1(name), gif);
    }
    const QByteArray coinGif = spinningCoin();
    if (coinGif.isEmpty()) pack.addError(QStringLiteral("the coin animation could not be written"));
    pack.addGif(QStringLiteral("GQorsGIF"), coinGif);
    pack.addPng(QStringLiteral("FaceMan16"), sexFace(false));
    pack.addPng(QStringLiteral("FaceWoman16"), sexFace(true));
    pack.addPng(QStringLiteral("ILEuro"), flagStrip(kEurope));
    pack.addPng(QStringLiteral("ILAsia"), flagStrip(kAsia));
    pack.addPng(QStringLiteral("ILNAme"), flagStrip(kNorthAmerica));
    pack.addPng(QStringLiteral("ILSAme"), flagStrip(kSouthAmerica));
    pack.addPng(QStringLiteral("ILOcea"), flagStrip(kOceania));
    pack.addPng(QStringLiteral("ILAfri"), flagStrip(kAfrica));

    // An opaque format for the JPEG entry. The painter lives in its own block so that it has
    // finished with the image before the pack receives it.
    QImage plain(770, 680, QImage::Format_RGB32);
    {
        QPainter p(&plain);
        QLinearGradient g(0, 0, 0, 680);
        g.setColorAt(0, QColor(236, 233, 216));
        g.setColorAt(1, QColor(212, 208, 200));
        p.fillRect(plain.rect(), g);
    }
    pack.addJpeg(QStringLiteral("BGAccount"), plain);
}

// Adding or dropping a row stops the build until the count here is changed too. The check covers
// the number of rows, not their order or the spelling of the designs.
static_assert(std::size(kEurope) == 49 && std::size(kAsia) == 52 && std::size(kNorthAmerica) == 36 &&
              std::size(kSouthAmerica) == 15 && std::size(kOceania) == 24 && std::size(kAfrica) == 55);

} // namespace

BRIDGE_ASSET_GROUP("own", drawAccountPictures)
