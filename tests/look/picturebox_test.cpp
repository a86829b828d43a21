#include "look/picturebox.h"

#include <QImage>
#include <QRegion>
#include <gtest/gtest.h>

namespace {

// A repaint of pieces far apart copies each piece of the picture whole and leaves what lies
// between them alone.
TEST(PictureBox, RepaintsEachDirtyRectangleWhole)
{
    PictureBox box;
    box.place(QRect(0, 0, 200, 100));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            box.canvas().setPixel(x, y, qRgb(x, y, 200));
    const QRect left(5, 10, 20, 30), right(170, 60, 25, 35);
    QImage target(200, 100, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::black);
    const QRegion dirty = QRegion(left) + QRegion(right);
    box.render(&target, dirty.boundingRect().topLeft(), dirty);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(target.pixel(x, y), dirty.contains(QPoint(x, y)) ? qRgb(x, y, 200) : qRgb(0, 0, 0))
                << x << "," << y;
        }
}

} // namespace
