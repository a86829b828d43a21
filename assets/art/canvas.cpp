/*
 * Gives blank transparent images, turns on a painter's smoothing and sets up the Andika font in
 * pixels.
 */
#include "art/canvas.h"

#include <QPainter>

namespace art {

QImage canvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // New QImage memory is uninitialised.
    image.fill(Qt::transparent);
    return image;
}

void smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QFont comicFace(int pixels, bool bold)
{
    QFont f(QStringLiteral("Andika"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace art
