/*
 * Paints one card back as an image. drawBack lays down the card, clips to a rounded field inside
 * it, fills that field with a gradient and lets drawPattern choose the motif by family. The
 * helpers place motifs past the edges of the field and rely on that clip to cut them off. The back
 * number shifts the colour and, in some families, changes the motif too. Nothing is random, so
 * equal arguments paint the same picture.
 */
#include "art/backpainter.h"

#include <cmath>
#include <functional>

#include <QPainter>
#include <QPainterPath>

#include "art/figures.h"
#include "art/suits.h"

namespace art {

namespace {

// Family moves the start by three places and back steps on by one, so the ten backs of a family
// get ten different colours. Family 4, back 3 gives (2 + 12) % 10 = 4, the orange. Back counts
// from 1; a 0 in family 0 would index at -1.
QColor backColour(int family, int back)
{
    static const QColor colours[10] = {QColor(30, 70, 160),  QColor(176, 28, 40),  QColor(24, 120, 64),
                                       QColor(110, 40, 140), QColor(214, 110, 20), QColor(10, 120, 130),
                                       QColor(120, 30, 50),  QColor(30, 40, 90),   QColor(110, 120, 30),
                                       QColor(180, 40, 120)};
    return colours[(back - 1 + family * 3) % 10];
}

// Calls cell at each grid position, with column and row counted from 0. The grid starts one step
// before the area and runs up to one step past it, so motifs that are shifted or drawn around x, y
// still fill the edges: 8 steps of width give 10 columns. The step must be above zero, or the
// loops would not advance.
void tile(const QRectF& area, double step, const std::function<void(double, double, int, int)>& cell)
{
    int row = 0;
    for (double y = area.top() - step; y < area.bottom() + step; y += step, ++row) {
        int col = 0;
        for (double x = area.left() - step; x < area.right() + step; x += step, ++col)
            cell(x, y, col, row);
    }
}

void lattice(QPainter& p, const QRectF& a, QColor c, double step)
{
    p.setPen(QPen(c.lighter(160), std::max(0.8, step * 0.08)));
    // Each d gives a line and its mirror image, both at 45 degrees because they shift sideways by
    // the full height. The range runs a height past the right side, since the line ending in the
    // bottom right corner starts that far out.
    for (double d = -a.height(); d < a.width() + a.height(); d += step) {
        p.drawLine(QPointF(a.left() + d, a.top()), QPointF(a.left() + d - a.height(), a.bottom()));
        p.drawLine(QPointF(a.left() + d - a.height(), a.top()), QPointF(a.left() + d, a.bottom()));
    }
}

void medallion(QPainter& p, const QRectF& a, QColor c)
{
    const QPointF centre = a.center();
    const double r = std::min(a.width(), a.height()) * 0.28;
    p.setPen(QPen(QColor(250, 230, 150), std::max(1.0, r * 0.06)));
    p.setBrush(c.darker(140));
    p.drawEllipse(centre, r, r * 1.3);
    for (int suit = 1; suit <= 4; ++suit) {
        // The angles start at 45 degrees and y grows downwards, so suit 1 goes lower right, 2
        // lower left, 3 upper left and 4 upper right.
        const double ang = (suit - 1) * M_PI / 2 + M_PI / 4;
        drawSuit(p, suit, centre.x() + std::cos(ang) * r * 0.45, centre.y() + std::sin(ang) * r * 0.6,
                 r * 0.45, QColor(250, 236, 200));
    }
}

// Shapes are measured from the centre c in units of r. kind wraps at five and drawPattern passes
// back - 1, so backs 1 and 6 show the same animal in different colours.
void drawAnimal(QPainter& p, QPointF c, double r, int kind, QColor colour)
{
    p.setPen(QPen(colour.darker(160), r * 0.05));
    p.setBrush(colour);
    switch (kind % 5) {
    case 0: { // fish
        p.drawEllipse(c, r, r * 0.55);
        QPolygonF tail{c + QPointF(r * 0.9, 0), c + QPointF(r * 1.6, -r * 0.5),
                       c + QPointF(r * 1.6, r * 0.5)};
        p.drawPolygon(tail);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(-r * 0.5, -r * 0.1), r * 0.14, r * 0.14);
        break;
    }
    case 1: { // bird
        QPainterPath wing;
        wing.moveTo(c + QPointF(-r * 1.4, -r * 0.2));
        wing.quadTo(c + QPointF(-r * 0.7, -r * 0.9), c);
        wing.quadTo(c + QPointF(r * 0.7, -r * 0.9), c + QPointF(r * 1.4, -r * 0.2));
        wing.quadTo(c + QPointF(r * 0.6, -r * 0.3), c + QPointF(0, r * 0.3));
        wing.quadTo(c + QPointF(-r * 0.6, -r * 0.3), c + QPointF(-r * 1.4, -r * 0.2));
        p.drawPath(wing);
        break;
    }
    case 2: { // cat's head
        QPolygonF ears{c + QPointF(-r * 0.9, -r * 0.2), c + QPointF(-r * 0.7, -r * 1.1),
                       c + QPointF(-r * 0.2, -r * 0.6), c + QPointF(r * 0.2, -r * 0.6),
                       c + QPointF(r * 0.7, -r * 1.1),  c + QPointF(r * 0.9, -r * 0.2)};
        p.drawPolygon(ears);
        p.drawEllipse(c, r * 0.95, r * 0.8);
        p.setBrush(QColor(250, 230, 120));
        p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.1), r * 0.15, r * 0.2);
        p.drawEllipse(c + QPointF(r * 0.35, -r * 0.1), r * 0.15, r * 0.2);
        break;
    }
    case 3: // butterfly
        for (int side : {-1, 1}) {
            p.drawEllipse(c + QPointF(side * r * 0.55, -r * 0.35), r * 0.55, r * 0.5);
            p.drawEllipse(c + QPointF(side * r * 0.45, r * 0.45), r * 0.4, r * 0.35);
        }
        p.setBrush(colour.darker(200));
        p.drawRoundedRect(QRectF(c.x() - r * 0.1, c.y() - r * 0.7, r * 0.2, r * 1.4), r * 0.1, r * 0.1);
        break;
    default: { // snail
        p.drawEllipse(c + QPointF(0, -r * 0.2), r * 0.75, r * 0.75);
        p.setBrush(Qt::NoBrush);
        QPainterPath spiral;
        // 61 points at 0.3 radians make nearly three turns; dividing by 66, not 60, stops the
        // radius short of zero.
        for (int i = 0; i <= 60; ++i) {
            const double a = i * 0.3, rr = r * 0.7 * (1 - i / 66.0);
            const QPointF pt = c + QPointF(std::cos(a) * rr, -r * 0.2 + std::sin(a) * rr);
            i == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
        }
        p.drawPath(spiral);
        p.setBrush(colour.lighter(130));
        p.drawRoundedRect(QRectF(c.x() - r * 1.2, c.y() + r * 0.45, r * 2.4, r * 0.35), r * 0.15, r * 0.15);
        break;
    }
    }
}

// Draws each petal above the origin and turns the painter by an equal share of the circle, 60
// degrees for six petals. save and restore keep the turns from adding up. The disc goes last to
// cover the inner petal ends.
void drawFlower(QPainter& p, QPointF c, double r, int petals, QColor colour)
{
    p.setPen(QPen(colour.darker(150), r * 0.04));
    p.setBrush(colour.lighter(120));
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 360.0 / petals);
        p.drawEllipse(QRectF(-r * 0.22, -r, r * 0.44, r * 0.9));
        p.restore();
    }
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(c, r * 0.25, r * 0.25);
}

void drawPlanet(QPainter& p, QPointF c, double r, int back, QColor colour)
{
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, colour.lighter(180));
    g.setColorAt(1, colour.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // Even backs get a ring. The starry family passes back for the large planet and back + 1 for
    // the small one, so exactly one of the two is ringed.
    if (back % 2 == 0) {
        p.setPen(QPen(QColor(240, 220, 170), r * 0.1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 1.6, r * 0.45);
    }
}

// Many sizes follow from s, an eighth of the width, so patterns scale with the card. A family
// outside 0 to 11 falls to the cross-stitch default. Pen and brush stay as the last motif left
// them, so the caller must set its own afterwards.
void drawPattern(QPainter& p, const QRectF& a, int family, int back, QColor c)
{
    const double s = a.width() / 8;
    const QColor light = c.lighter(150), dark = c.darker(130);
    switch (family) {
    case 0:
        lattice(p, a, c, s);
        medallion(p, a, c);
        break;
    case 1: {
        // Engraved look: fine lines and a guilloche rosette of turned ellipses.
        p.setPen(QPen(light, std::max(0.5, s * 0.04)));
        for (double y = a.top(); y < a.bottom(); y += s * 0.25)
            p.drawLine(QPointF(a.left(), y), QPointF(a.right(), y));
        p.setPen(QPen(QColor(250, 236, 190), std::max(0.6, s * 0.05)));
        p.setBrush(Qt::NoBrush);
        const double rx = a.width() * 0.42, ry = a.width() * 0.14;
        // 24 turns of 7.5 degrees make only 180, which is enough because an ellipse looks the same
        // after half a turn.
        for (int i = 0; i < 24; ++i) {
            p.save();
            p.translate(a.center());
            p.rotate(i * 7.5);
            p.drawEllipse(QPointF(0, 0), rx, ry);
            p.restore();
        }
        p.setBrush(dark);
        p.drawEllipse(a.center(), ry * 0.8, ry * 0.8);
        break;
    }
    case 2:
        p.setPen(Qt::NoPen);
        tile(a, s, [&](double x, double y, int col, int row) {
            p.setBrush((col + row) % 2 ? light : dark);
            p.drawPolygon(QPolygonF{{x + s / 2, y}, {x + s, y + s / 2}, {x + s / 2, y + s}, {x, y + s / 2}});
        });
        break;
    case 3:
        tile(a, s * 1.2, [&](double x, double y, int col, int row) {
            // Two suits of shift per row keep a suit from standing above itself: row 0 runs 1, 2,
            // 3, 4 and row 1 runs 3, 4, 1, 2.
            drawSuit(p, (col + row * 2) % 4 + 1, x, y, s * 0.7,
                     (col + row) % 2 ? light : QColor(250, 246, 236));
        });
        break;
    case 4: {
        lattice(p, a, dark, s * 1.5);
        CourtColours cc{c, dark, QColor(250, 210, 60), QColor(), QColor(), QColor(40, 30, 20)};
        tile(a, s * 2.2, [&](double x, double y, int, int) {
            p.save();
            p.translate(x, y + s * 0.6);
            p.scale(s * 0.35, s * 0.35);
            p.setPen(QPen(cc.ink, 0.06));
            p.setBrush(cc.trim);
            QPainterPath crown;
            crown.moveTo(-1, 0);
            crown.lineTo(-1.1, -1.2);
            crown.lineTo(-0.5, -0.6);
            crown.lineTo(0, -1.4);
            crown.lineTo(0.5, -0.6);
            crown.lineTo(1.1, -1.2);
            crown.lineTo(1, 0);
            crown.closeSubpath();
            p.drawPath(crown);
            p.restore();
        });
        break;
    }
    case 5:
        p.setPen(Qt::NoPen);
        tile(a, s * 0.75, [&](double x, double y, int col, int row) {
            p.setBrush((col + row) % 2 ? QColor(250, 248, 240) : c);
            p.drawRect(QRectF(x, y, s * 0.75, s * 0.75));
        });
        break;
    case 6: {
        const QPointF m = a.center();
        // Largest first, so each smaller diamond leaves a band of the one below. The outermost
        // reaches the field's corners while the width is at most 0.7 of the height; beyond that
        // the gradient shows there.
        for (int i = 12; i >= 1; --i) {
            const double r = i * a.height() / 12;
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? light : dark);
            p.drawPolygon(QPolygonF{m + QPointF(0, -r), m + QPointF(r * 0.7, 0), m + QPointF(0, r),
                                    m + QPointF(-r * 0.7, 0)});
        }
        break;
    }
    case 7: {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 16; ++i) {
            p.setBrush(i % 2 ? light : c);
            // The extra half pixel makes neighbours overlap, so no thin seam shows between
            // antialiased edges.
            p.drawRect(QRectF(a.left() + i * a.width() / 16, a.top(), a.width() / 16 + 0.5, a.height()));
        }
        CourtColours cc{QColor(245, 240, 225), dark, QColor(250, 210, 60), QColor(), QColor(),
                        QColor(30, 20, 20)};
        drawCourt(p, a.adjusted(a.width() * 0.2, a.height() * 0.25, -a.width() * 0.2, -a.height() * 0.25), 10,
                  4, CourtManner::Chess, cc, QColor(250, 210, 60));
        break;
    }
    case 8:
        tile(a, s * 2.4, [&](double x, double y, int col, int row) {
            drawAnimal(p, QPointF(x + (row % 2) * s * 1.2, y), s * 0.6, back - 1,
                       (col + row) % 2 ? light : QColor(250, 240, 220));
        });
        break;
    case 9:
        tile(a, s * 2.2, [&](double x, double y, int col, int row) {
            // This gives 5 to 9 petals: back 1 has 6, back 4 has 9 and back 5 has 5.
            drawFlower(p, QPointF(x + (row % 2) * s * 1.1, y), s * 0.8, 5 + back % 5,
                       (col + row) % 2 ? light : QColor(250, 200, 210));
        });
        break;
    case 10: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 230));
        for (int i = 0; i < 60; ++i) {
            // Keeping only the fraction of growing multiples scatters the stars without a random
            // generator. For back 1, star 1 sits at 0.718 of the width and 0.784 of the height.
            const double fx = std::fmod(i * 0.6180339 + back * 0.1, 1.0);
            const double fy = std::fmod(i * 0.4142135 + back * 0.37, 1.0);
            p.drawEllipse(QPointF(a.left() + fx * a.width(), a.top() + fy * a.height()), s * 0.06, s * 0.06);
        }
        drawPlanet(p, a.center(), a.width() * 0.22, back, light);
        drawPlanet(p, a.center() + QPointF(a.width() * 0.25, -a.height() * 0.3), a.width() * 0.07, back + 1,
                   QColor(230, 200, 120));
        break;
    }
    case 11: {
        // Ten backs share five designs: 1 and 6 draw rings, 2 and 7 waves, 3 and 8 dots, 4 and 9
        // hexagons, 5 and 10 stars.
        const int kind = (back - 1) % 5;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(light, std::max(1.0, s * 0.12)));
        if (kind == 0)
            for (double r = s * 0.5; r < a.height(); r += s * 0.5)
                p.drawEllipse(a.center(), r, r);
        else if (kind == 1)
            for (double y = a.top(); y < a.bottom() + s; y += s * 0.6) {
                QPainterPath wave;
                wave.moveTo(a.left(), y);
                for (double x = a.left(); x <= a.right(); x += 2)
                    wave.lineTo(x, y + std::sin((x - a.left()) / s * 2) * s * 0.2);
                p.drawPath(wave);
            }
        else if (kind == 2)
            tile(a, s * 0.8, [&](double x, double y, int col, int) {
                p.setPen(Qt::NoPen);
                p.setBrush(col % 2 ? light : QColor(250, 240, 200));
                p.drawEllipse(QPointF(x, y), s * 0.22, s * 0.22);
            });
        else if (kind == 3)
            tile(a, s * 1.1, [&](double x, double y, int, int row) {
                QPolygonF hex;
                for (int i = 0; i < 6; ++i)
                    hex << QPointF(x + (row % 2) * s * 0.55 + std::cos(i * M_PI / 3) * s * 0.5,
                                   y + std::sin(i * M_PI / 3) * s * 0.5);
                p.drawPolygon(hex);
            });
        else
            tile(a, s * 1.2, [&](double x, double y, int, int) {
                QPolygonF star;
                for (int i = 0; i < 10; ++i) {
                    const double r = i % 2 ? s * 0.2 : s * 0.5, ang = i * M_PI / 5 - M_PI / 2;
                    star << QPointF(x + std::cos(ang) * r, y + std::sin(ang) * r);
                }
                p.setBrush(light);
                p.drawPolygon(star);
            });
        break;
    }
    default: { // Russian cross-stitch ornament on linen
        p.fillRect(a, QColor(246, 240, 226));
        const double st = a.width() / 24;
        p.setPen(Qt::NoPen);
        for (int row = 0; row * st < a.height() + st; ++row)
            for (int col = 0; col * st < a.width() + st; ++col) {
                // A motif is 8 by 8 stitches with its middle at 4, 4, three motifs across.
                // Stitches three steps away form the coloured diamond: u 4, v 1 gives 0 + 3. The
                // middle is dark, and its four neighbours join it in alternate motifs. The first
                // row and column stay empty, which keeps the diamonds apart.
                const int u = col % 8, v = row % 8;
                const int du = std::abs(u - 4), dv = std::abs(v - 4);
                if (du + dv == 3 || (du == 0 && dv == 0) || (du + dv == 1 && (row / 8 + col / 8) % 2 == 0)) {
                    p.setBrush((du + dv) == 3 ? c : QColor(30, 30, 30));
                    p.drawRect(QRectF(a.left() + col * st + st * 0.1, a.top() + row * st + st * 0.1, st * 0.8,
                                      st * 0.8));
                }
            }
        break;
    }
    }
}

} // namespace

// Works from the bottom up: card, gradient, pattern, border line. Opaque backs have square corners
// and cover the whole image, so dropping alpha at the end loses nothing; the others stay
// transparent outside their rounded corners.
QImage drawBack(int family, int back, QSize size, bool opaque)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = backColour(family, back);
    // Half a pixel of inset puts the 1 pixel outline on whole pixels instead of smearing it over
    // two.
    const QRectF card(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    const double radius = opaque ? 0 : size.width() * 0.07;
    p.setPen(opaque ? Qt::NoPen : QPen(QColor(70, 70, 70), 1.0));
    p.setBrush(QColor(252, 252, 250));
    p.drawRoundedRect(opaque ? QRectF(image.rect()) : card, radius, radius);
    const double margin = size.width() * (opaque ? 0.06 : 0.07);
    const QRectF field = card.adjusted(margin, margin, -margin, -margin);
    QPainterPath clip;
    clip.addRoundedRect(field, radius * 0.5, radius * 0.5);
    // The clip holds only until restore; otherwise the outer half of the border line below would
    // be cut off.
    p.save();
    p.setClipPath(clip);
    QLinearGradient base(field.topLeft(), field.bottomRight());
    base.setColorAt(0, colour.lighter(115));
    base.setColorAt(1, colour.darker(115));
    p.fillRect(field, base);
    drawPattern(p, field, family, back, colour);
    p.restore();
    p.setPen(QPen(colour.darker(150), std::max(1.0, size.width() * 0.012)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(field, radius * 0.5, radius * 0.5);
    p.end();
    return image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

} // namespace art
