// The pictures of the small game dialogs: the card speed dialog (its dial, background, caption
// and icon strip), the end-of-cycle window (the three verdict animations, background, caption and
// icon strip), the general score (its animation, background, captions and icon strip) and the
// zoning map with its mark and background.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "art/canvas.h"
#include "art/gifwriter.h"
#include "engine/board.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// The captions drawn per language, by picture language code.
struct Caption
{
    // The suffix of the names of the pictures drawn per language, for example "EndGame" + "Deu".
    const char* code;
    const char16_t* speed;
    // Drawn twice per language: in capitals for "EndGame" and as written here for "GFormEndG".
    const char16_t* endOfGame;
};
constexpr Caption Captions[] = {
    {"Eng", u"Speed", u"The completion of game"},    {"Rus", u"Скорость", u"Завершение игры"},
    {"Deu", u"Geschwindigkeit", u"Ende des Spiels"}, {"Fra", u"Vitesse", u"Fin de la partie"},
    {"Spa", u"Velocidad", u"Fin de la partida"},     {"Chi", u"速度", u"游戏结束"},
    {"Ita", u"Velocità", u"Fine della partita"},     {"Cze", u"Rychlost", u"Konec hry"},
};

// Draws the shadow before the text, so the order matters. The caller chooses the font first; the
// pen stays at `colour` afterwards.
void shadowText(QPainter& p, const QRect& box, const QString& text, const QColor& colour)
{
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(box.translated(2, 2), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// A caption fitted into a box of the picture: the largest face up to `pixels` at which it fits.
QImage captionPicture(QSize size, const QRect& box, const QString& text, int pixels, const QColor& colour)
{
    QImage image = art::canvas(size);
    QPainter p(&image);
    art::smooth(p);
    QFont face = art::comicFace(pixels);
    // Only the width is measured, with 16 pixels kept free for margins and the shadow: in a box
    // 420 wide the text may take 404. The face shrinks by one pixel per step and stops at 10, even
    // if the text is still too wide.
    while (pixels > 10 && QFontMetrics(face).horizontalAdvance(text) > box.width() - 16)
        face = art::comicFace(--pixels);
    p.setFont(face);
    shadowText(p, box, text, colour);
    return image;
}

// The same with the whole picture as the box, for captions that need no room kept free at the
// sides.
QImage captionPicture(QSize size, const QString& text, int pixels, const QColor& colour)
{
    return captionPicture(size, QRect(QPoint(0, 0), size), text, pixels, colour);
}

// A dark backdrop with a soft light and a card-table weave.
QImage backdrop(QSize size, const QColor& top, const QColor& bottom)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
    // The light is centred a third of the way down and fades to full transparency at its radius.
    // Beyond that the gradient keeps its last colour, so the corners show the plain backdrop.
    QRadialGradient light(size.width() / 2.0, size.height() / 3.0, size.width() * 0.7);
    light.setColorAt(0, QColor(255, 255, 255, 40));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), light);
    p.setPen(QColor(255, 255, 255, 14));
    // Two sets of diagonals, 14 pixels apart. The start at minus the height is needed because each
    // line moves sideways by the full height; starting at 0 would leave a corner without weave.
    for (int d = -size.height(); d < size.width(); d += 14) {
        p.drawLine(d, 0, d + size.height(), size.height());
        p.drawLine(d + size.height(), 0, d, size.height());
    }
    p.setPen(QPen(QColor(230, 190, 80), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, size.width() - 6, size.height() - 6), 10, 10);
    return image;
}

// The speed dial with its needle at a fraction 0..1 of the scale.
QImage dial(int size, double fraction)
{
    QImage image = art::canvas(size, size);
    QPainter p(&image);
    art::smooth(p);
    const QPointF centre(size / 2.0, size / 2.0);
    // Three pixels are kept free, as the rim is three pixels wide and reaches one and a half
    // beyond the radius.
    const double r = size / 2.0 - 3;
    QRadialGradient face(centre, r);
    face.setColorAt(0, QColor(70, 70, 80));
    face.setColorAt(1, QColor(20, 20, 30));
    p.setPen(QPen(QColor(200, 200, 210), 3));
    p.setBrush(face);
    p.drawEllipse(centre, r, r);
    const auto at = [&](double f, double radius) {
        // Turns a fraction of the scale into an angle: 0 is 225 degrees, lower left, 0.5 is
        // straight up, and 1 is -45 degrees, lower right. The sine is negated below because y
        // grows downwards in the picture.
        const double angle = std::numbers::pi * (1.25 - 1.5 * f);
        return centre + QPointF(std::cos(angle) * radius, -std::sin(angle) * radius);
    };
    for (int k = 0; k <= 5; ++k) {
        const double f = k / 5.0;
        // Six marks from green, hue 120, to red, hue 0. Their width follows the size but never
        // drops below 2: a dial of 128 gets 4, the 48-pixel icon gets 2.
        p.setPen(QPen(QColor::fromHsv(120 - k * 24, 230, 240), std::max(2, size / 32)));
        p.drawLine(at(f, r * 0.72), at(f, r * 0.92));
    }
    p.setPen(QPen(QColor(240, 40, 40), std::max(2, size / 24), Qt::SolidLine, Qt::RoundCap));
    // Drawn after the marks, which it may cross, and before the hub, which hides its root.
    p.drawLine(centre, at(fraction, r * 0.8));
    p.setBrush(QColor(230, 230, 230));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, r * 0.1, r * 0.1);
    return image;
}

// Calls `frame` once for each index in rising order. The pictures must be 48 x 48, as they are
// placed unscaled and a wider one would run into the next cell.
QImage strip(int frames, const std::function<QImage(int)>& frame)
{
    QImage image = art::canvas(48 * frames, 48);
    QPainter p(&image);
    for (int k = 0; k < frames; ++k)
        p.drawImage(48 * k, 0, frame(k));
    return image;
}

// A five-pointed star of outer radius r.
QPolygonF star(QPointF centre, double r, double turn)
{
    QPolygonF points;
    for (int k = 0; k < 10; ++k) {
        // Ten corners, 36 degrees apart, alternate between the outer radius and 0.45 of it. `turn`
        // is in radians; taking off a quarter turn makes a star with turn 0 point upwards.
        const double angle = turn + k * std::numbers::pi / 5 - std::numbers::pi / 2;
        const double radius = k % 2 ? r * 0.45 : r;
        points << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return points;
}

// The verdict animations, 100 x 200: a gold cup that rises and shines, a silver star that grows,
// a rain cloud that keeps raining.
QImage cupFrame(int frame, int frames)
{
    QImage image = art::canvas(100, 200);
    QPainter p(&image);
    art::smooth(p);
    // Runs from 0 in the first frame to exactly 1 in the last, so the animation ends at rest. It
    // divides by frames - 1 and therefore needs at least two frames.
    const double t = std::min(1.0, frame / double(frames - 1));
    // The cup starts 60 pixels low, with its foot below the picture's lower edge, and every part
    // of it adds this offset.
    const double rise = 60 * (1 - t);
    QLinearGradient gold(20, 0, 80, 0);
    gold.setColorAt(0, QColor(170, 120, 10));
    gold.setColorAt(0.5, QColor(255, 230, 110));
    gold.setColorAt(1, QColor(170, 120, 10));
    p.setPen(QPen(QColor(120, 80, 0), 2));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(18, 60 + rise);
    cup.lineTo(82, 60 + rise);
    cup.quadTo(82, 120 + rise, 50, 128 + rise);
    cup.quadTo(18, 120 + rise, 18, 60 + rise);
    p.drawPath(cup);
    p.drawRect(QRectF(44, 128 + rise, 12, 24));
    p.drawRoundedRect(QRectF(28, 150 + rise, 44, 12), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 20), 5));
    p.drawArc(QRectF(4, 66 + rise, 24, 30), 90 * 16, 180 * 16);
    p.drawArc(QRectF(72, 66 + rise, 24, 30), 270 * 16, 180 * 16);
    // The shine starts halfway. With 26 frames the main star appears at frame 13 with radius 8 and
    // reaches 20 at frame 25. It grows by a pixel per frame, so a longer animation also makes it
    // larger.
    if (frame >= frames / 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200, 220));
        const double turn = frame * 0.3;
        p.drawPolygon(star(QPointF(50, 30 + rise / 2), 8 + (frame - frames / 2), turn));
        p.drawPolygon(star(QPointF(20, 40), 5, -turn));
        p.drawPolygon(star(QPointF(82, 36), 5, turn));
    }
    return image;
}

QImage starFrame(int frame, int frames)
{
    QImage image = art::canvas(100, 200);
    QPainter p(&image);
    art::smooth(p);
    const double t = std::min(1.0, frame / double(frames - 1));
    QRadialGradient silver(50, 90, 45);
    silver.setColorAt(0, QColor(255, 255, 255));
    silver.setColorAt(1, QColor(150, 160, 180));
    p.setPen(QPen(QColor(90, 100, 120), 2));
    p.setBrush(silver);
    // The radius grows from 10 to 46 while the turn unwinds from 3 radians to 0, so the star ends
    // upright. At 46 it nearly fills the width of 100.
    p.drawPolygon(star(QPointF(50, 100), 10 + 36 * t, (1 - t) * 3));
    p.setPen(QPen(QColor(200, 20, 30), 6));
    p.drawLine(QPointF(40, 150), QPointF(30, 190));
    p.setPen(QPen(QColor(30, 60, 170), 6));
    p.drawLine(QPointF(60, 150), QPointF(70, 190));
    return image;
}

QImage cloudFrame(int frame, int frames)
{
    QImage image = art::canvas(100, 200);
    QPainter p(&image);
    art::smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 130, 150));
    p.drawEllipse(QRectF(8, 40, 50, 40));
    p.drawEllipse(QRectF(36, 28, 54, 50));
    p.drawEllipse(QRectF(20, 56, 70, 34));
    p.setPen(QPen(QColor(60, 120, 220), 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 6; ++k) {
        // Each drop falls 100 pixels over the whole loop and wraps round to the top, 95. Dividing
        // by `frames`, not frames - 1, makes the step from the last frame to the first equal to
        // the others. With 12 frames, drop 1 starts at 112 and has wrapped to about 95.3 in frame
        // 10.
        const double y = 95 + std::fmod(k * 17 + frame * 100.0 / frames, 100);
        const double x = 18 + k * 13;
        p.drawLine(QPointF(x, y), QPointF(x - 4, y + 10));
    }
    return image;
}

// The frame function gets the total as well as the index, so it can fit its motion to the length.
// All frames are held in memory before the GIF is written.
QByteArray animation(int frames, QImage (*frame)(int, int), int delay)
{
    std::vector<QImage> pictures;
    for (int k = 0; k < frames; ++k)
        pictures.push_back(frame(k, frames));
    return art::writeGif(pictures, delay);
}

// The general score's animation, 100 x 90: an abacus whose beads slide across.
QImage abacusFrame(int frame, int frames)
{
    QImage image = art::canvas(100, 90);
    QPainter p(&image);
    art::smooth(p);
    p.setPen(QPen(QColor(110, 60, 20), 5));
    p.setBrush(Qt::NoBrush);
    // The frame keeps to the lower part: labels may stand over the picture's top.
    p.drawRect(QRectF(6, 30, 88, 56));
    for (int row = 0; row < 4; ++row) {
        const double y = 40 + row * 12;
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.drawLine(QPointF(9, y), QPointF(91, y));
        // Evaluated from left to right in integers, giving 0 to 4 beads moved: row 1 at frame 10
        // of 20 gives 13 * 5 / 20 = 3. Each row runs three frames ahead of the one above, and at
        // least one bead stays at the left.
        const int moved = (frame + row * 3) % frames * 5 / frames;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(row * 80, 200, 220));
        for (int bead = 0; bead < 5; ++bead) {
            // Moved beads stack from the right at 76, 65, 54 and 43; the others close up from 14.
            // With three moved, the remaining two stand at 14 and 25.
            const double x = bead < moved ? 76 - bead * 11 : 14 + (bead - moved) * 11;
            p.drawEllipse(QRectF(x, y - 5, 10, 10));
        }
    }
    return image;
}

// The zoning map: one row a board, with the board, a place for the mark, the dealer and the
// vulnerability of each side (red vulnerable, green not).
constexpr QColor Vulnerable(200, 30, 30), NotVulnerable(40, 160, 60);

QImage zoneMap()
{
    QImage image(284, 536, QImage::Format_ARGB32);
    image.fill(QColor(250, 245, 225));
    QPainter p(&image);
    art::smooth(p);
    // Six edges bound five columns: number, mark, dealer, N-S and E-W. Column c reaches from edge
    // c to edge c + 1, so an edge can be moved here, but the fan and the mark boxes have fixed
    // positions to move with it.
    const int columns[] = {2, 42, 72, 150, 216, 282};
    p.fillRect(QRect(2, 2, 280, 55), QColor(120, 20, 30));
    p.setPen(QColor(255, 230, 120));
    p.setFont(art::comicFace(20));
    const char* heads[] = {"#", "", "", "N-S", "E-W"};
    for (int c = 0; c < 5; ++c)
        p.drawText(QRect(columns[c], 2, columns[c + 1] - columns[c], 55), Qt::AlignCenter,
                   QString::fromLatin1(heads[c]));
    // The dealer column's head: a fan of three cards.
    for (int k = 0; k < 3; ++k) {
        // The save and restore keep the three turns from adding up. They also drop the white
        // brush, which would otherwise fill the mark boxes and let the outer frame at the end
        // paint over the table.
        p.save();
        p.translate(111, 44);
        p.rotate(-20 + 20 * k);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.drawRoundedRect(QRectF(-9, -30, 18, 26), 3, 3);
        p.restore();
    }
    // Indexed by the number of the dealer's seat, so the letters must follow those values: 1 is W,
    // 2 N, 3 E and 4 S.
    const char* seats = "?WNES";
    p.setFont(art::comicFace(20));
    // Dealer and vulnerability repeat after 16 boards in duplicate bridge, so 16 rows cover all
    // boards.
    for (int board = 1; board <= 16; ++board) {
        const engine::BoardInfo info = engine::boardOf(board);
        // Board 1 starts at 57, right under the head, and board 16 ends at 505, where the column
        // lines stop. A change of row height must also be made in the lines below.
        const int top = 29 + 28 * board;
        const QRect row(2, top, 280, 28);
        p.fillRect(row, board % 2 ? QColor(250, 245, 225) : QColor(235, 225, 195));
        const auto cell = [&](int c) { return QRect(columns[c], top, columns[c + 1] - columns[c], 28); };
        for (const int c : {3, 4}) {
            const bool vul =
                engine::seatVulnerable(info.Vulnerability, c == 3 ? engine::Seat::North : engine::Seat::East);
            p.fillRect(cell(c).adjusted(3, 3, -3, -3), vul ? Vulnerable : NotVulnerable);
        }
        p.setPen(QColor(40, 30, 20));
        p.drawText(cell(0), Qt::AlignCenter, QString::number(board));
        p.drawText(cell(2), Qt::AlignCenter, QString(QLatin1Char(seats[static_cast<int>(info.Dealer)])));
        p.setPen(QColor(120, 20, 30));
        // Only an empty box is drawn; the tick is a picture of its own, "GOk".
        p.drawRect(QRect(45, top + 1, 23, 24));
    }
    // The grid comes after the rows because their fills would cover it.
    p.setPen(QPen(QColor(120, 20, 30), 2));
    for (const int x : columns)
        p.drawLine(x, 2, x, 505);
    for (int board = 0; board <= 16; ++board)
        p.drawLine(2, 57 + 28 * board, 282, 57 + 28 * board);
    p.drawRect(QRect(1, 1, 282, 534));
    // Under the table, the meaning of the two colours.
    p.fillRect(QRect(30, 512, 40, 18), Vulnerable);
    p.fillRect(QRect(160, 512, 40, 18), NotVulnerable);
    p.setPen(QColor(40, 30, 20));
    p.setFont(art::comicFace(16));
    // Signs instead of words, so this picture needs no version per language.
    p.drawText(QRect(74, 510, 70, 22), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("V"));
    p.drawText(QRect(204, 510, 70, 22), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("—"));
    return image;
}

QImage okMark()
{
    QImage image = art::canvas(26, 26);
    QPainter p(&image);
    art::smooth(p);
    p.setPen(QPen(QColor(20, 110, 30), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The round pen reaches 2.5 pixels past these points, which still fits into the 26 x 26
    // picture.
    p.drawPolyline(QPolygonF({{4, 13}, {10, 20}, {22, 5}}));
    return image;
}

void drawOwnDialogPictures(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("GSpeedDial"), dial(128, 0.8));
    pack.addGif(QStringLiteral("GEndBest"), animation(26, cupFrame, 8));
    pack.addGif(QStringLiteral("GEndGood"), animation(25, starFrame, 8));
    pack.addGif(QStringLiteral("GEndBads"), animation(12, cloudFrame, 10));
    pack.addGif(QStringLiteral("GGenCount"), animation(20, abacusFrame, 10));
    pack.addPng(QStringLiteral("MapZone"), zoneMap());
    pack.addPng(QStringLiteral("GOk"), okMark());
    pack.addJpeg(QStringLiteral("GFormZone"), backdrop({295, 580}, QColor(20, 70, 40), QColor(5, 25, 15)));
}

void drawGraphicsDialogPictures(PackBuilder& pack)
{
    const QColor gold(255, 215, 60);
    QImage speed = backdrop({340, 280}, QColor(20, 40, 90), QColor(5, 10, 30));
    // The temporary painter ends with this statement, so the picture is finished before it is
    // added.
    QPainter(&speed).drawImage(10, 60, dial(110, 0.6));
    pack.addJpeg(QStringLiteral("GFormSpeed"), speed);
    // Ten frames sweep the needle from 0 to 1 inclusive. The divisor must be a floating-point
    // number, as k / 9 in integers would stay 0 until the last frame.
    pack.addPng(QStringLiteral("GIcon48Speed"), strip(10, [](int k) { return dial(48, k / 9.0); }));
    pack.addJpeg(QStringLiteral("GFormEndG"), backdrop({620, 720}, QColor(70, 15, 30), QColor(15, 0, 5)));
    pack.addJpeg(QStringLiteral("GFormCount"), backdrop({325, 510}, QColor(15, 60, 70), QColor(0, 15, 20)));
    pack.addPng(QStringLiteral("GIcon48COunt"), strip(60, [](int k) {
                    QImage icon = art::canvas(48, 48);
                    QPainter p(&icon);
                    art::smooth(p);
                    p.setPen(QPen(QColor(230, 230, 230), 3));
                    p.setBrush(QColor(30, 30, 40));
                    p.drawEllipse(QRectF(4, 4, 40, 40));
                    // Clockwise from twelve, six degrees per frame, hence sine for x and minus
                    // cosine for y: k = 15 points to (39, 24). Frame 60 would equal frame 0, so
                    // the strip loops evenly.
                    const double angle = k * 2 * std::numbers::pi / 60;
                    p.setPen(QPen(QColor(240, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(QPointF(24, 24),
                               QPointF(24 + 15 * std::sin(angle), 24 - 15 * std::cos(angle)));
                    return icon;
                }));
    pack.addPng(QStringLiteral("CountInfo"),
                captionPicture({315, 48}, QStringLiteral("INFO"), 36, QColor(200, 20, 20)));
    pack.addPng(QStringLiteral("GFormCountL"), captionPicture({200, 100}, QStringLiteral("INFO"), 40, gold));
    for (const Caption& c : Captions) {
        const QString code = QLatin1String(c.code);
        const QString speedText = QString::fromUtf16(c.speed);
        const QString endText = QString::fromUtf16(c.endOfGame);
        pack.addPng(QStringLiteral("Speed") + code,
                    captionPicture({300, 48}, speedText.toUpper(), 32, QColor(200, 20, 20)));
        pack.addPng(QStringLiteral("GFormSpeed") + code, captionPicture({320, 60}, speedText, 36, gold));
        pack.addPng(QStringLiteral("EndGame") + code,
                    captionPicture({550, 48}, endText.toUpper(), 32, QColor(200, 20, 20)));
        // The box spans x 90 to 510 of 620, so a long text such as the English one shrinks to fit
        // it and leaves both sides of the picture free.
        pack.addPng(QStringLiteral("GFormEndG") + code,
                    captionPicture({620, 140}, QRect(90, 10, 420, 110), endText, 44, gold));
    }
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawOwnDialogPictures)
BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawGraphicsDialogPictures)
