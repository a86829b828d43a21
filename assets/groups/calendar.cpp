// "QorCalendar01.dll", the holiday calendar's pictures: the blank page "R_BASE" (60 x 100), the
// zodiac signs "R_01".."R_12" (26 x 30, drawn at 17, 65 on the date page), and the Chinese-year
// animals and the holiday pictures (54 x 70, drawn at 3, 27 below the page's rings).
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "art/canvas.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// Paints the calendar's pictures and stores them by name in a pack. Small builders each return one
// finished image: glyph and medal set a character from a font, flag supplies pole, clipping and
// outline around a cloth drawn by a callback, and the rest are single drawings.
// drawCalendarPictures runs them from lists of names, characters and colours. All of them except
// the page and the zodiac signs share the size defined here, and the coordinates in the builders
// are written for it, so changing the size means redrawing them.
constexpr QSize PictureSize(54, 70);

// A torn-off page of a wall calendar: two rings over a cream sheet with a red band at the top.
QImage page()
{
    QImage image = art::canvas({60, 100});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 60), 1));
    QLinearGradient paper(0, 8, 0, 99);
    paper.setColorAt(0, QColor(255, 253, 240));
    paper.setColorAt(1, QColor(240, 232, 205));
    p.setBrush(paper);
    // The half-pixel offsets put the 1-pixel outline on whole pixels, so it stays sharp under
    // antialiasing.
    p.drawRoundedRect(QRectF(1.5, 8.5, 57, 90), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 30, 35));
    p.drawRect(QRectF(2, 12, 56, 8));
    // The two rings sit 14 pixels either side of the middle at 30. Each arc is the upper half of
    // its rectangle, y 2 to 9, so it ends just below the top edge of the sheet at 8.5 and seems to
    // grip it.
    for (int x : {16, 44}) {
        p.setBrush(QColor(60, 50, 40));
        p.drawEllipse(QPointF(x, 14), 3, 3);
        p.setPen(QPen(QColor(150, 150, 160), 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x - 4, 2, 8, 14), 0, 180 * 16);
        // Puts back the state the loop started with; otherwise the second hole would be outlined
        // with the grey pen of the first ring.
        p.setPen(Qt::NoPen);
    }
    return image;
}

// The size is set in pixels, so the pictures come out the same at any screen resolution. If the
// family is not installed, Qt quietly substitutes another, and the signs may change their look.
QFont face(const QString& family, int pixels, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A sign drawn as one glyph, centred in the picture.
QImage glyph(QSize size, const QString& text, const QFont& font, const QColor& colour)
{
    QImage image = art::canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// A disc with a glyph on it.
QImage medal(const QString& text, const QFont& font, const QColor& disc, const QColor& ink)
{
    QImage image = art::canvas(PictureSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(disc.darker(150), 2));
    // The light centre lies up and to the left of the disc's own centre at 27, 35, which makes the
    // medal look rounded. Beyond 30 pixels the plain disc colour continues.
    QRadialGradient g(QPointF(22, 26), 30);
    g.setColorAt(0, disc.lighter(130));
    g.setColorAt(1, disc);
    p.setBrush(g);
    p.drawEllipse(QRectF(3, 11, 48, 48));
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(3, 11, 48, 48), Qt::AlignCenter, text);
    return image;
}

// A flag on a pole: the painter draws the cloth into a 44 x 30 rectangle.
QImage flag(const std::function<void(QPainter&, const QRectF&)>& cloth)
{
    QImage image = art::canvas(PictureSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(5, 8, 3, 58), QColor(110, 80, 50));
    p.setBrush(QColor(210, 170, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(6.5, 8), 3, 3);
    const QRectF area(8, 12, 44, 30);
    // The saved state covers the clip as well as any pen, brush or font the cloth sets. Stripes
    // may overshoot the cloth by a fraction of a pixel and are cut off here. Without the restore,
    // the outline would lose the half of its width that lies outside the cloth.
    p.save();
    p.setClipRect(area);
    cloth(p, area);
    p.restore();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    return image;
}

// True means stripes side by side, the reverse of the flag taken by the function of the same name
// in accountpictures.cpp. With an empty list the loop does not run, so the division by n is never
// reached.
void stripes(QPainter& p, const QRectF& a, const std::vector<QColor>& colours, bool vertical)
{
    const double n = static_cast<double>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const double k = static_cast<double>(i);
        // Each stripe is half a pixel too long and the next one covers the excess; otherwise
        // antialiasing would leave pale seams where edges fall between pixels. With three vertical
        // stripes on a cloth 44 wide, the first ends at 23.17 and the second starts at 22.67.
        p.fillRect(vertical ? QRectF(a.left() + a.width() * k / n, a.top(), a.width() / n + 0.5, a.height())
                            : QRectF(a.left(), a.top() + a.height() * k / n, a.width(), a.height() / n + 0.5),
                   colours[i]);
    }
}

QImage usaFlag(const QColor& blue)
{
    // Thirteen stripes, the even ones red, so red is both first and last. The canton is 7/13 of
    // the height and ends level with the seventh stripe. Its 20 dots reach 16.4 across and 13.7
    // down, inside its 18.5 x 16.2 area. Its colour is a parameter because two pictures differ in
    // nothing else.
    return flag([blue](QPainter& p, const QRectF& a) {
        for (int i = 0; i < 13; ++i)
            p.fillRect(QRectF(a.left(), a.top() + a.height() * i / 13, a.width(), a.height() / 13 + 0.3),
                       i % 2 ? QColor(Qt::white) : QColor(178, 34, 52));
        const QRectF canton(a.left(), a.top(), a.width() * 0.42, a.height() * 7 / 13);
        p.fillRect(canton, blue);
        p.setPen(Qt::white);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c)
                p.drawPoint(QPointF(canton.left() + 2 + c * 3.6, canton.top() + 2 + r * 3.9));
    });
}

// A pumpkin lantern.
QImage pumpkin()
{
    QImage image = art::canvas(PictureSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 70, 0), 1.5));
    p.setBrush(QColor(240, 130, 20));
    p.drawEllipse(QRectF(4, 20, 46, 38));
    p.setBrush(QColor(70, 120, 30));
    p.drawRect(QRectF(24, 12, 6, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 20, 0));
    // The eyes mirror each other about x 27, the middle of the picture: 14 pairs with 40, 20 with
    // 34 and 24 with 30. Move both together.
    p.drawPolygon(QPolygonF({QPointF(14, 34), QPointF(20, 28), QPointF(24, 36)}));
    p.drawPolygon(QPolygonF({QPointF(30, 36), QPointF(34, 28), QPointF(40, 34)}));
    // Starting at 180 degrees and running 180 more gives the lower half of the ellipse, a grin
    // from y 43 to 50.
    p.drawChord(QRectF(14, 36, 26, 14), 180 * 16, 180 * 16);
    return image;
}

// A painted egg.
QImage egg()
{
    QImage image = art::canvas(PictureSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addEllipse(QRectF(10, 10, 34, 50));
    p.setPen(QPen(QColor(120, 0, 0), 1.5));
    p.setBrush(QColor(200, 20, 30));
    p.drawPath(shape);
    // From here on drawing is confined to the egg, so the bands can run from 8 to 46, wider than
    // the shape, and still end on its curve. The outline is drawn before this, or its outer half
    // would be cut away.
    p.setClipPath(shape);
    p.setPen(QPen(QColor(250, 210, 60), 3));
    p.drawLine(QPointF(8, 30), QPointF(46, 30));
    p.drawLine(QPointF(8, 42), QPointF(46, 42));
    p.setFont(face(QStringLiteral("DejaVu Sans"), 10, true));
    p.drawText(QRectF(10, 30, 34, 12), Qt::AlignCenter, QStringLiteral("ХВ"));
    return image;
}

// A fir tree with a star.
QImage tree()
{
    QImage image = art::canvas(PictureSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(24, 56, 6, 10), QColor(110, 70, 30));
    p.setPen(QPen(QColor(10, 80, 30), 1));
    p.setBrush(QColor(30, 140, 60));
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers grow downwards: tops at 12, 24 and 36, half widths 10, 16 and 22. Each is 20
        // high on a step of 12, so it covers the lowest 8 pixels of the one above. The last ends
        // at y 56, where the trunk begins, and is 44 wide in a picture of 54.
        const double top = 12 + tier * 12, half = 10 + tier * 6;
        p.drawPolygon(
            QPolygonF({QPointF(27, top), QPointF(27 - half, top + 20), QPointF(27 + half, top + 20)}));
    }
    // The balls come after all the tiers, since a later tier would hide them. They keep the thin
    // dark green outline set for the branches.
    for (const QPointF ball : {QPointF(20, 40), QPointF(33, 30), QPointF(30, 50), QPointF(16, 54)}) {
        p.setBrush(QColor(220, 30, 40));
        p.drawEllipse(ball, 2.5, 2.5);
    }
    p.setFont(face(QStringLiteral("DejaVu Sans"), 14));
    p.setPen(QColor(250, 200, 30));
    p.drawText(QRectF(17, 0, 20, 16), Qt::AlignCenter, QStringLiteral("★"));
    return image;
}

// A screen with a line of code.
QImage screen()
{
    QImage image = art::canvas(PictureSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 80), 2));
    p.setBrush(QColor(20, 30, 40));
    p.drawRoundedRect(QRectF(3, 14, 48, 34), 3, 3);
    p.fillRect(QRectF(22, 48, 10, 8), QColor(90, 90, 100));
    p.fillRect(QRectF(14, 56, 26, 4), QColor(90, 90, 100));
    p.setFont(face(QStringLiteral("DejaVu Sans Mono"), 12, true));
    p.setPen(QColor(80, 230, 120));
    // Uses the rectangle of the screen itself, so the text stays centred on it; move the two
    // together.
    p.drawText(QRectF(3, 14, 48, 34), Qt::AlignCenter, QStringLiteral("{256}"));
    return image;
}

// The black and orange ribbon of the Russian military days, folded into a loop.
QImage ribbon()
{
    QImage image = art::canvas(PictureSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Two straight bands cross at 27, 38, leaning 22 degrees either way, and the second lies over
    // the first. Each turn is undone by the restore; without it the second would start from the
    // first one's position and angle.
    for (const double angle : {-22.0, 22.0}) {
        p.save();
        p.translate(27, 38);
        p.rotate(angle);
        // Five bars, dark at both edges. Each is 2.9 wide on a step of 2.8, and the small overlap
        // hides the seams between the rotated bars.
        for (int i = 0; i < 5; ++i)
            p.fillRect(QRectF(-7 + i * 2.8, -30, 2.9, 60), i % 2 ? QColor(240, 130, 20) : QColor(20, 20, 20));
        p.restore();
    }
    return image;
}

// Stores the pictures group by group. The zodiac signs need no table: they are twelve consecutive
// code points from U+2648, so one counter gives both the character and the two-digit name, 0
// becoming R_01 and 11 becoming R_12.
void drawCalendarPictures(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("R_BASE"), page());

    // The zodiac signs, Aries first.
    for (int s = 0; s < 12; ++s)
        pack.addPng(QStringLiteral("R_%1").arg(s + 1, 2, 10, QLatin1Char('0')),
                    glyph({26, 30}, QString(QChar(0x2648 + s)), face(QStringLiteral("DejaVu Sans"), 24),
                          QColor(40, 50, 150)));

    // The animals as their characters on a red medal, Rat first.
    const char* animals[12] = {"R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB", "R_VOSDRAG", "R_VOSSNAK",
                               "R_VOSHORS", "R_VOSKOZA", "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};
    // Must stay in the order of the names above, because the same index picks both: index 4 is
    // R_VOSDRAG and the fifth character. Each character takes a single UTF-16 unit, which lets mid
    // cut them out one by one.
    const QString characters = QStringLiteral("鼠牛虎兔龙蛇马羊猴鸡狗猪");
    for (int a = 0; a < 12; ++a)
        pack.addPng(QString::fromLatin1(animals[a]),
                    medal(characters.mid(a, 1), face(QStringLiteral("WenQuanYi Micro Hei"), 30, true),
                          QColor(200, 25, 30), QColor(250, 215, 80)));

    // The flags.
    pack.addPng(QStringLiteral("R_RUSFLAG"), flag([](QPainter& p, const QRectF& a) {
                    stripes(p, a, {Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)}, false);
                }));
    pack.addPng(QStringLiteral("R_FRAFLAG"), flag([](QPainter& p, const QRectF& a) {
                    stripes(p, a, {QColor(0, 85, 164), Qt::white, QColor(239, 65, 53)}, true);
                }));
    pack.addPng(QStringLiteral("R_DEUFLAG"), flag([](QPainter& p, const QRectF& a) {
                    stripes(p, a, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
                }));
    pack.addPng(QStringLiteral("R_ISPFLAG"), flag([](QPainter& p, const QRectF& a) {
                    // Yellow is listed twice to make a double band: four stripes of 7.5 pixels
                    // give red 7.5, yellow 15 and red 7.5.
                    stripes(
                        p, a,
                        {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)},
                        false);
                }));
    pack.addPng(QStringLiteral("R_ENGFLAG"), flag([](QPainter& p, const QRectF& a) {
                    p.fillRect(a, Qt::white);
                    const QColor red(206, 17, 36);
                    // Half the bar's thickness is taken off the centre, so the 6-pixel bars cross
                    // in the middle of the cloth at 30, 27.
                    p.fillRect(QRectF(a.center().x() - 3, a.top(), 6, a.height()), red);
                    p.fillRect(QRectF(a.left(), a.center().y() - 3, a.width(), 6), red);
                }));
    pack.addPng(QStringLiteral("R_USAFLAG"), usaFlag(QColor(60, 59, 110)));
    pack.addPng(QStringLiteral("R_USABLAG"), usaFlag(QColor(150, 80, 20)));
    pack.addPng(QStringLiteral("R_FRAMUS0"), flag([](QPainter& p, const QRectF& a) {
                    stripes(p, a, {QColor(0, 85, 164), Qt::white, QColor(239, 65, 53)}, true);
                    // The note is drawn over the finished stripes. The font and pen chosen here
                    // end with flag's restore and do not touch its outline.
                    p.setFont(face(QStringLiteral("DejaVu Sans"), 24));
                    p.setPen(Qt::black);
                    p.drawText(a, Qt::AlignCenter, QStringLiteral("♫"));
                }));
    pack.addPng(QStringLiteral("R_USA4JUL"), flag([](QPainter& p, const QRectF& a) {
                    p.fillRect(a, QColor(20, 30, 80));
                    p.setFont(face(QStringLiteral("DejaVu Sans"), 22));
                    p.setPen(QColor(255, 80, 80));
                    p.drawText(a, Qt::AlignCenter, QStringLiteral("✷"));
                }));

    // The signs of the other holidays.
    const QFont sign = face(QStringLiteral("DejaVu Sans"), 30);
    // One medal per row: its name in the pack, its sign and its two colours. The signs are UTF-16
    // literals because most lie outside Latin-1, which is enough for the names. A new holiday of
    // this kind needs just another row.
    const struct
    {
        const char* name;
        const char16_t* text;
        QColor disc, ink;
    } medals[] = {
        {"R_RUSZNAN", u"✎", QColor(40, 90, 170), Qt::white},
        {"R_RUSORDN", u"★", QColor(230, 190, 60), QColor(190, 20, 20)},
        {"R_LOVE000", u"♥", QColor(255, 200, 210), QColor(210, 20, 50)},
        {"R_8MARCH0", u"8", QColor(250, 220, 230), QColor(200, 30, 110)},
        {"R_USAPATR", u"☘", QColor(210, 240, 200), QColor(20, 130, 40)},
        {"R_1April0", u"☺", QColor(255, 230, 80), QColor(150, 80, 0)},
        {"R_1May000", u"✿", QColor(255, 220, 220), QColor(200, 20, 20)},
        {"R_BABY000", u"☀", QColor(200, 230, 255), QColor(250, 170, 0)},
        {"R_ROCKROL", u"♬", QColor(40, 40, 40), QColor(240, 200, 60)},
        {"R_WAR0000", u"☮", QColor(200, 220, 240), QColor(30, 60, 120)},
        {"R_OLD0000", u"❀", QColor(240, 225, 200), QColor(150, 60, 120)},
        {"R_TEACHER", u"✐", QColor(40, 110, 60), Qt::white},
        {"R_PRAKRES", u"☦", QColor(250, 225, 130), QColor(120, 60, 10)},
        {"R_KATKRES", u"✝", QColor(230, 230, 245), QColor(80, 40, 120)},
        {"R_ROGDEST", u"★", QColor(20, 40, 110), QColor(250, 210, 60)},
    };
    // All of these signs share one 30-pixel font, so a wide character has to fit the 48-pixel disc
    // at that size.
    for (const auto& m : medals)
        pack.addPng(QString::fromLatin1(m.name), medal(QString::fromUtf16(m.text), sign, m.disc, m.ink));
    pack.addPng(QStringLiteral("R_NEWYEAR"), tree());
    pack.addPng(QStringLiteral("R_RUSGEOR"), ribbon());
    pack.addPng(QStringLiteral("R_ALLPROG"), screen());
    pack.addPng(QStringLiteral("R_HALLO00"), pumpkin());
    pack.addPng(QStringLiteral("R_PASHA00"), egg());
}

} // namespace

BRIDGE_ASSET_GROUP("QorCalendar01.dll", drawCalendarPictures)
