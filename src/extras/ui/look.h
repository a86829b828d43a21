#pragma once
// What the extras windows share of the two looks: the background of the picture look (whose
// absence switches every window to the plain look), the pictures of the program's own
// resources and of the graphics pack, and the colours of both looks.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QWidget;
class TQorCardsButton;

namespace extras {

inline constexpr char GraphicsPack[] = "QorCGraph1.dll";
// The skinned buttons' caption colour and the edit colour of the picture look.
QColor SkinButtonFontColor();
QColor SkinEditColor();

// The picture-look background JPEG of the graphics pack. When it is missing the program turns to
// the plain look, header style 2, for this and every later window.
QImage LoadFormBackground(const QString& name);
// A PNG of the program's own resources, or of the graphics pack; null when missing.
QImage OwnPng(const QString& name);
QImage GraphicsPng(const QString& name);
// The suffix of the pictures drawn per language.
QString PictureLanguage();
// The form's window colour: black in the picture look, else the button face.
void PaintFormColour(QWidget* form, bool pictureLook);

// Whether the windows are drawn in the picture look now.
bool PictureLook();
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

} // namespace extras
