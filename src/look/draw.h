#pragma once
// Small drawing routines shared by every window. Coordinates are pixels of the painter's device;
// rectangles and lines keep the extents of the classic canvas: a filled rectangle leaves out its
// right column and bottom row, an outline and a line include their end pixels.
#include <QColor>
#include <QString>

class QPainter;

// A colour written as 0x00BBGGRR.
QColor colorFromTColor(quint32 bgr);

void DrawFrame(int left, int top, int right, int bottom, QPainter& canvas);
void DrawLine(int x1, int y1, int x2, int y2, QPainter& canvas);
void DrawPanel3D(int left, int top, int right, int bottom, QPainter& canvas);
// Texts are placed by their top edge, in the painter's font; in opaque mode the painter's
// background is filled behind them.
void TextOutCenter(const QString& text, int x1, int x2, int y, QPainter& canvas);
void TextOutRight(const QString& text, int x, int y, QPainter& canvas);
// Alignment 'l', 'c' or 'r'; any other draws nothing.
void TextOutShadow(const QString& text, int x1, int x2, int y, QPainter& canvas, const QColor& colour,
                   char alignment);
void GradientFill(const QColor& colour1, const QColor& colour2, int left, int top, int right, int bottom,
                  QPainter& canvas);
// The program's own folder, with a trailing '/'.
QString GetExeDir();
