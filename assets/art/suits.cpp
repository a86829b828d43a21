/*
 * Builds the four suit symbols as paths in a unit box with y pointing down. suitPath turns a
 * SuitShape into the numbers that widen or narrow the outlines, and drawSuit scales the path to
 * its place on the painter.
 */
#include "art/suits.h"

#include <QPainter>
#include <QTransform>

namespace art {

namespace {

// fat moves only the control points of the lower flanks; the tip and the widest points stay put,
// so the height is the same in every shape.
QPainterPath heart(double fat)
{
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.18 - fat, 0.28, -0.5 - fat, 0.05, -0.5, -0.2);
    p.cubicTo(-0.5, -0.45, -0.2, -0.56, 0, -0.3);
    p.cubicTo(0.2, -0.56, 0.5, -0.45, 0.5, -0.2);
    p.cubicTo(0.5 + fat, 0.05, 0.18 + fat, 0.28, 0, 0.5);
    return p;
}

// The four corners are fixed. At bulge 0.08 the control point, x 0.23, lies almost on the straight
// side, which passes 0.228 there; smaller values curve the sides inwards.
QPainterPath diamond(double bulge)
{
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.15 + bulge, -0.2, 0.38, 0);
    p.quadTo(0.15 + bulge, 0.2, 0, 0.5);
    p.quadTo(-0.15 - bulge, 0.2, -0.38, 0);
    p.quadTo(-0.15 - bulge, -0.2, 0, -0.5);
    return p;
}

// Starts at y 0.05, inside the symbol above it, so that the two merge.
QPainterPath stem(double width)
{
    QPainterPath p;
    p.moveTo(-0.03, 0.05);
    p.quadTo(-0.04, 0.35, -width, 0.5);
    p.lineTo(width, 0.5);
    p.quadTo(0.04, 0.35, 0.03, 0.05);
    p.closeSubpath();
    return p;
}

QPainterPath club(double r, double stemWidth)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    // Centres are set r inside the box, so the leaves touch its edges whatever r is: 0.225 puts
    // the top one at y -0.275.
    p.addEllipse(QPointF(0, -0.5 + r), r, r);
    p.addEllipse(QPointF(-0.5 + r, 0.12), r, r);
    p.addEllipse(QPointF(0.5 - r, 0.12), r, r);
    // A smaller circle closes the gap between the three leaves.
    p.addEllipse(QPointF(0, 0.06), r * 0.6, r * 0.6);
    p.addPath(stem(stemWidth));
    return p.simplified();
}

QPainterPath spade(double fat, double stemWidth)
{
    // A heart turned over, with a stem.
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    QTransform over;
    // Points are scaled first, then moved: the heart's tip goes from y 0.5 to -0.4 and on to -0.5,
    // the top of the box.
    over.translate(0, -0.1);
    over.scale(0.86, -0.8);
    p.addPath(over.map(heart(fat)));
    p.addPath(stem(stemWidth));
    return p.simplified();
}

} // namespace

QPainterPath suitPath(int suit, SuitShape shape)
{
    const double fat = shape == SuitShape::Rounded ? 0.08 : shape == SuitShape::Slim ? -0.06 : 0.0;
    switch (suit) {
    case 1:
        return heart(fat);
    case 2:
        return diamond(shape == SuitShape::Rounded ? 0.08 : shape == SuitShape::Slim ? -0.08 : 0.0);
    case 3:
        return club(shape == SuitShape::Rounded ? 0.25
                    : shape == SuitShape::Slim  ? 0.2
                                                : 0.225,
                    shape == SuitShape::Slim ? 0.12 : 0.18);
    // Any suit other than 1 to 3 becomes a spade.
    default:
        return spade(fat, shape == SuitShape::Slim ? 0.12 : 0.18);
    }
}

void drawSuit(QPainter& p, int suit, double x, double y, double size, const QColor& colour, SuitShape shape,
              bool flipped, const QColor& outline)
{
    p.save();
    p.translate(x, y);
    p.scale(size, size);
    if (flipped) p.rotate(180);
    // The pen scales with the symbol: at size 50 the outline is 2 wide. An invalid colour, the
    // default, means no outline.
    p.setPen(outline.isValid() ? QPen(outline, 0.04) : Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(suitPath(suit, shape));
    p.restore();
}

} // namespace art
