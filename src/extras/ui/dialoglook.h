#pragma once
// What the windows of the extras share of the two looks: the picture look (a black form over a
// background from the interface pack, cards-look buttons) and the plain look (button face,
// red buttons, one of three header styles).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QWidget;
class TQorCardsButton;

namespace extras {

// The interface pack of window backgrounds, captions and icon strips.
inline constexpr const char* GraphicsLibrary = "QorCGraph1.dll";

// The text colour of the picture look's buttons and labels.
QColor SkinButtonFontColor();

// Whether the windows are drawn in the picture look now.
bool PictureLook();

// Reads a window's background from the interface pack. When it is missing the whole program
// goes over to the plain look in header style 2.
bool LoadDialogBackground(const QString& name, QImage& picture);
// A PNG of the interface pack, or a null picture.
QImage GraphicsPng(const QString& name);
// A PNG of the program's own pictures, or a null picture.
QImage OwnPng(const QString& name);

// Frame `frame` (1-based) of a strip of frames `width` wide laid side by side.
QImage StripFrame(const QImage& strip, int frame, int width);

// A font of a kind's slot ("decor", "serif") at its scaled design height.
QFont DialogFont(const QString& kind, int designHeight, bool bold);

// The font at the largest pixel height up to `height` at which the text fits the box (wrapped
// at words when asked), so that a long translation is never cut.
QFont FittedFont(QFont font, int height, const QString& text, const QSize& box, bool wrap);

// The look of a window's "Ok": the cards scheme in the picture look, red with plainText
// otherwise; the decor face at 20, bold; the second skin when chosen; the hand cursor.
void ApplyDialogButton(TQorCardsButton* button, const QColor& plainText);

// The form's colour: black in the picture look, the button face in the plain look.
void ApplyDialogColour(QWidget* form);

} // namespace extras
