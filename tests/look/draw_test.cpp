/*
 * Checks the basic drawing helpers by painting on small images and reading single pixels back:
 * colours, frames, lines, gradients, panels and placed text. The main concern is which edge pixels
 * belong to a shape, as that differs between the helpers. Painting happens in an inner block, so
 * that the painter has ended before the image is read.
 */
#include "look/draw.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A small white canvas to probe pixels on.
struct Canvas
{
    QImage image{40, 30, QImage::Format_RGB32};
    Canvas() { image.fill(Qt::white); }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
};

} // namespace

TEST(Draw, TColorIsBlueGreenRed)
{
    // The lowest byte is red and the highest blue, so 0x646400 has red 0 and green and blue 0x64.
    EXPECT_EQ(colorFromTColor(0x646400), QColor(0x00, 0x64, 0x64));
    EXPECT_EQ(colorFromTColor(0x0000FF), QColor(255, 0, 0));
}

// A frame from 2 to 10 paints column 10 as well, and column 11 stays white; the line likewise ends
// on pixel 30, not before it.
TEST(Draw, FrameAndLineIncludeTheirEndPixels)
{
    Canvas c;
    {
        QPainter p(&c.image);
        p.setPen(Qt::black);
        DrawFrame(2, 3, 10, 8, p);
        DrawLine(20, 5, 30, 5, p);
    }
    for (auto [x, y] : {std::pair{2, 3}, {10, 3}, {10, 8}, {2, 8}, {6, 8}, {20, 5}, {30, 5}})
        EXPECT_EQ(c.at(x, y), QColor(Qt::black)) << x << "," << y;
    EXPECT_EQ(c.at(6, 5), QColor(Qt::white));
    EXPECT_EQ(c.at(11, 3), QColor(Qt::white));
    EXPECT_EQ(c.at(31, 5), QColor(Qt::white));
}

// Unlike frames, gradients leave out the right column and the bottom row. Top 0 and bottom 2 give
// two rows: row 0 has the first colour and row 1 exactly the last, so the step divides by the
// number of rows less one.
TEST(Draw, GradientRowsAndSingleRow)
{
    Canvas c;
    {
        QPainter p(&c.image);
        GradientFill(QColor(200, 0, 0), QColor(0, 0, 100), 0, 0, 10, 2, p);
        GradientFill(QColor(0, 255, 0), QColor(0, 0, 0), 0, 10, 10, 11, p); // one row: no division by zero
        GradientFill(QColor(0, 0, 0), QColor(0, 0, 0), 0, 20, 10, 20, p);   // no rows: nothing
        GradientFill(QColor(0, 0, 0), QColor(255, 255, 255), 20, 0, 30, 5, p);
    }
    EXPECT_EQ(c.at(0, 0), QColor(200, 0, 0));
    EXPECT_EQ(c.at(9, 1), QColor(0, 0, 100));
    EXPECT_EQ(c.at(10, 0), QColor(Qt::white)); // right column left out
    EXPECT_EQ(c.at(5, 10), QColor(0, 255, 0));
    EXPECT_EQ(c.at(5, 20), QColor(Qt::white));
    EXPECT_EQ(c.at(20, 2), QColor(128, 128, 128)); // 255 * 2 / 4 = 127.5, rounded to even
}

// Here the right and bottom edges are included, so a panel of 30 by 20 paints column 30 and row
// 20. The inner frame is inset by 5 on both sides and ends on row 15, with light and dark swapped
// against the outer one.
TEST(Draw, PanelBevels)
{
    Canvas c;
    {
        QPainter p(&c.image);
        DrawPanel3D(0, 0, 30, 20, p);
    }
    EXPECT_EQ(c.at(0, 0), QColor(Qt::white));   // outer frame
    EXPECT_EQ(c.at(30, 10), QColor(Qt::black)); // right edge
    EXPECT_EQ(c.at(15, 20), QColor(Qt::black)); // bottom edge
    EXPECT_EQ(c.at(5, 5), QColor(Qt::black));   // inner frame inset by 5
    EXPECT_EQ(c.at(15, 15), QColor(Qt::white)); // inner bevel's bottom line
    EXPECT_EQ(c.at(10, 10), QColor(0xC0, 0xC0, 0xC0));
}

TEST(Draw, TextPlacement)
{
    QImage image(200, 40, QImage::Format_RGB32);
    // Finds the first and last column that hold exactly the given colour; both are -1 when there
    // is none.
    auto inkColumns = [&image](const QColor& ink) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) == ink) {
                    if (first < 0) first = x;
                    last = x;
                }
        return std::pair{first, last};
    };
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    // Smoothed letters would have blended edge pixels, which the search for an exact colour would
    // miss.
    font.setStyleStrategy(QFont::NoAntialias);

    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        TextOutRight(QStringLiteral("WWW"), 150, 5, p);
    }
    EXPECT_LE(inkColumns(Qt::black).second, 150);
    // The lower bound shows that the text ends near 150 and does not merely stay left of it.
    EXPECT_GE(inkColumns(Qt::black).second, 140);

    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        TextOutCenter(QStringLiteral("WWWWWWWWWWWW"), 90, 110, 5, p); // wider than the span
    }
    // Text too wide for its span has to stick out on the left as well, instead of starting at 90.
    EXPECT_LT(inkColumns(Qt::black).first, 90);

    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setFont(font);
        TextOutShadow(QStringLiteral("I"), 20, 20, 5, p, Qt::white, 'l');
        TextOutShadow(QStringLiteral("I"), 100, 100, 5, p, Qt::white, 'x'); // unknown: nothing
    }
    const auto [shadowFirst, shadowLast] = inkColumns(QColor(128, 128, 128));
    const auto [textFirst, textLast] = inkColumns(Qt::white);
    EXPECT_GE(shadowFirst, 0);
    // The grey shadow reaches one column further right than the white text, so it is shifted by
    // one pixel.
    EXPECT_EQ(shadowLast, textLast + 1);
    // White at column 100 or beyond would mean that the unknown mode had drawn its letter.
    EXPECT_LT(textLast, 100);
}
