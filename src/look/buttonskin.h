#pragma once
// The rules of the skinned button's face: colour schemes and their recolouring of the red master
// pictures, the gradient tables, height classes, cap widths and the focus colours. The widget
// (qorcardsbutton.h) only draws what these give.
#include <array>
#include <cstdint>
#include <span>

#include <QColor>
#include <QImage>
#include <QString>

enum TColorSB : std::uint8_t { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };
enum THeightSB : std::uint8_t { D30, D45, D60 };

namespace buttonskin {

// The button height of a height class: 30, 45, 60.
int heightOf(THeightSB heightClass);
// 1, 2 or 3 for the standard heights 30, 45, 60; 0 for a free height.
int standardIndex(int height);
// The picture set that serves a height: 29 up to 30, 44 up to 45, 59 above.
int pictureSet(int height);
// round(8 H / 30), round(13 H / 45) or round(17 H / 60) by the picture set.
int capWidth(int height);
// "R29_L", "Q44_2" ...: family "R" (first skin) or "Q" (new style), part "L", "R" or "2".
QString pictureName(bool newStyle, int height, char part);

// Recolouring of one pixel. Selective (the new style) touches only pixels near pure red.
QRgb recolorPixel(QRgb pixel, TColorSB scheme, int lightPercent, bool selective);
// Every pixel of a picture; the picture as it stands for DRed without lightening.
QImage recolorPicture(const QImage& picture, TColorSB scheme, int lightPercent, bool selective);
// A single colour given as 0x00BBGGRR, recoloured as a not selective pixel.
QColor recolorTColor(std::uint32_t bgr, TColorSB scheme, int lightPercent);

// One 0x00BBGGRR colour per face line 1 .. H - 1 of the standard heights 30, 45, 60.
std::span<const std::uint32_t> gradientTable(int standardIndex);

// Pen of the focus outline: the first skin's rounded rectangle or the new style's dots.
QColor focusColour(TColorSB scheme, bool newStyle);

} // namespace buttonskin
