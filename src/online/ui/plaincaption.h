#pragma once
// What the club windows draw the same way around their plain-look caption: the window colour of
// each look, the icon left of the caption, and the pieces of the caption's header styles (the
// library's header picture of style 1 and the ribbon title of style 2).
#include <QString>

class PictureBox;
class QFont;
class QImage;
class QPainter;
class QWidget;

namespace online::ui {

// Black under the pictures, the button face in the plain look.
void setLookColour(QWidget& window, bool pictureLook);

// One of our own pictures over the window's button face, shown at once.
void drawCaptionIcon(PictureBox& box, const QString& picture);

// Shrinks the font a pixel at a time, down to 9, until the text fits `room`.
void shrinkToWidth(QFont& font, const QString& text, int room);

// The library's header picture at the corner; a missing one drops the picture look, after telling
// the player which library is missing when asked. Returns the picture (null when missing).
QImage drawHeaderPicture(QPainter& canvas, const QString& name, bool sayMissing);

// The title in capitals, yellow with its shadow, between x1 and x2 over a 64-high ribbon: the
// serif face at a design height, shrunk to `room`; centred on the ribbon when top is negative.
void drawRibbonTitle(QPainter& canvas, const QString& title, int design, int x1, int x2, int top, int room);

} // namespace online::ui
