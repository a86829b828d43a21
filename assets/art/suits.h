#pragma once
// Suit symbols as paths, in a few shapes, centred on the origin in a box of size 1.
#include <QColor>
#include <QPainterPath>

class QPainter;

namespace art {

enum class SuitShape { Classic, Rounded, Slim };

// Suits 1 hearts, 2 diamonds, 3 clubs, 4 spades; the path fills [-0.5, 0.5] x [-0.5, 0.5].
QPainterPath suitPath(int suit, SuitShape shape = SuitShape::Classic);

// Draws a suit symbol of the given height centred on (x, y), upside down when flipped.
void drawSuit(QPainter& p, int suit, double x, double y, double size, const QColor& colour,
              SuitShape shape = SuitShape::Classic, bool flipped = false, const QColor& outline = QColor());

} // namespace art
