/*
 * Paints panels, texts and gradients with a QPainter that the caller owns. Filled areas go through
 * fillRect, whose right and bottom edges are exclusive, while outlines and lines include their end
 * points; DrawPanel3D depends on both. The text routines measure with the painter's current font,
 * so it must be set before they are called. DrawFrame, DrawLine and the plain text routines use
 * whatever pen is set, whereas panels and shadowed texts put the painter's state back when done.
 */
#include "look/draw.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/numeric.h"
#include "platform/paths.h"

using platform::Round;
using platform::Trunc;

// The lowest byte is red: 0x000080FF gives red 255, green 128 and blue 0. Bits above the third
// byte are dropped.
QColor colorFromTColor(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

namespace {

void drawTextTop(QPainter& canvas, int x, int y, const QString& text)
{
    // drawText expects the baseline, so the ascent is added to get there from the top edge.
    canvas.drawText(x, y + QFontMetrics(canvas.font()).ascent(), text);
}

int textWidth(QPainter& canvas, const QString& text)
{
    return QFontMetrics(canvas.font()).horizontalAdvance(text);
}

// The classic fill: right column and bottom row left out.
void fillRect(QPainter& canvas, int left, int top, int right, int bottom, const QColor& colour)
{
    if (right > left && bottom > top) canvas.fillRect(left, top, right - left, bottom - top, colour);
}

void withPen(QPainter& canvas, const QColor& colour, auto draw)
{
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is a cosmetic pen, one pixel wide whatever the painter's transform.
    canvas.setPen(QPen(colour, 0));
    draw();
    canvas.restore();
}

} // namespace

void DrawFrame(int left, int top, int right, int bottom, QPainter& canvas)
{
    const QPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    canvas.drawPolyline(corners, 5);
}

void DrawLine(int x1, int y1, int x2, int y2, QPainter& canvas)
{
    canvas.drawLine(x1, y1, x2, y2);
}

void DrawPanel3D(int left, int top, int right, int bottom, QPainter& canvas)
{
    // The fill stops short of the right column and bottom row; the outlines drawn next cover them.
    fillRect(canvas, left, top, right, bottom, QColor(0xC0, 0xC0, 0xC0));
    withPen(canvas, Qt::white, [&] {
        DrawFrame(left, top, right, bottom, canvas);
        DrawFrame(left + 1, top + 1, right - 1, bottom - 1, canvas);
    });
    // Order matters here: black overdraws the white outlines at the right and bottom, so the outer
    // edge looks raised. The inner frame goes the other way, black first and then white at its
    // right and bottom, and looks sunken.
    withPen(canvas, Qt::black, [&] {
        DrawLine(left + 1, bottom, right, bottom, canvas);
        DrawLine(left + 2, bottom - 1, right, bottom - 1, canvas);
        DrawLine(right, top, right, bottom, canvas);
        DrawLine(right - 1, top + 1, right - 1, bottom, canvas);
        DrawFrame(left + 5, top + 5, right - 5, bottom - 5, canvas);
        DrawFrame(left + 6, top + 6, right - 6, bottom - 6, canvas);
    });
    withPen(canvas, Qt::white, [&] {
        DrawLine(left + 6, bottom - 5, right - 5, bottom - 5, canvas);
        DrawLine(left + 7, bottom - 6, right - 5, bottom - 6, canvas);
        DrawLine(right - 5, top + 6, right - 5, bottom - 6, canvas);
        DrawLine(right - 6, top + 7, right - 6, bottom - 6, canvas);
    });
}

void TextOutCenter(const QString& text, int x1, int x2, int y, QPainter& canvas)
{
    // With x1 10, x2 110 and a text 60 wide, the offset is 20 and the text starts at 30. A text
    // wider than the span gets a negative offset and sticks out on both sides.
    drawTextTop(canvas, x1 + Trunc((x2 - x1 - textWidth(canvas, text)) / 2.0), y, text);
}

void TextOutRight(const QString& text, int x, int y, QPainter& canvas)
{
    drawTextTop(canvas, x - textWidth(canvas, text), y, text);
}

void TextOutShadow(const QString& text, int x1, int x2, int y, QPainter& canvas, const QColor& colour,
                   char alignment)
{
    if (alignment != 'l' && alignment != 'c' && alignment != 'r') return;
    const QColor shadow(Round(colour.red() / 2.0), Round(colour.green() / 2.0), Round(colour.blue() / 2.0));
    auto place = [&](int dx, const QColor& c) {
        canvas.setPen(c);
        if (alignment == 'l')
            drawTextTop(canvas, x1 + dx, y + dx, text);
        else if (alignment == 'c')
            TextOutCenter(text, x1 + dx, x2 + dx, y + dx, canvas);
        else
            TextOutRight(text, x2 + dx, y + dx, canvas);
    };
    canvas.save();
    // The shadow goes first, one pixel right and down, so that the text itself covers it.
    place(1, shadow);
    place(0, colour);
    canvas.restore();
}

void GradientFill(const QColor& colour1, const QColor& colour2, int left, int top, int right, int bottom,
                  QPainter& canvas)
{
    const int rows = bottom - top;
    if (rows <= 0) return;
    auto channel = [rows](int k1, int k2, int i) {
        // The last row lands exactly on the second colour: from 0 to 100 over 5 rows gives 0, 25,
        // 50, 75, 100. A single row takes the first colour, which avoids dividing by zero.
        return rows == 1 ? k1 : Round(k1 - i * double(k1 - k2) / (rows - 1));
    };
    for (int i = 0; i < rows; ++i) {
        const QColor c(channel(colour1.red(), colour2.red(), i), channel(colour1.green(), colour2.green(), i),
                       channel(colour1.blue(), colour2.blue(), i));
        fillRect(canvas, left, top + i, right, top + i + 1, c);
    }
}

QString GetExeDir()
{
    return platform::programDir();
}
