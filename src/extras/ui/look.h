#pragma once
// What the extras windows share of the two looks: the background of the picture look (whose
// absence switches every window to the plain look), the pictures of the program's own
// resources and of the graphics pack, and the colours of both looks.
#include <QColor>
#include <QImage>
#include <QString>

class QWidget;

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

} // namespace extras
