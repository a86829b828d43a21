// The pictures of the statistics windows: the local statistics window's background in the
// program's own pack, and in "QorCGraph1.dll" the world statistics window's background, its
// icon strip and its two caption pictures.
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include "art/canvas.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// A dark blue backdrop with faint lines and a golden frame around the figures.
QImage backdrop(QSize size, const QRect& frame)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(20, 40, 90));
    g.setColorAt(1, QColor(2, 6, 25));
    p.fillRect(image.rect(), g);
    p.setPen(QColor(255, 255, 255, 16));
    for (int y = 0; y < size.height(); y += 5)
        p.drawLine(0, y, size.width(), y);
    art::smooth(p);
    p.setPen(QPen(QColor(200, 170, 60), 3));
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(frame, 14, 14);
    return image;
}

// Bars of a chart that rise and fall with the frame.
void drawChart(QPainter& p, const QRectF& box, int frame, int frames)
{
    const QColor colours[4] = {QColor(220, 60, 60), QColor(60, 190, 90), QColor(70, 120, 230),
                               QColor(240, 200, 50)};
    const double w = box.width() / 4;
    for (int i = 0; i < 4; ++i) {
        const double phase = 2 * M_PI * (double(frame) / frames + i * 0.23);
        const double h = box.height() * (0.45 + 0.35 * std::sin(phase));
        p.setBrush(colours[i]);
        p.setPen(QPen(colours[i].darker(170), 1));
        p.drawRect(QRectF(box.left() + i * w + 1, box.bottom() - h, w - 3, h));
    }
}

QImage iconStrip(int frames)
{
    QImage strip = art::canvas({48 * frames, 48});
    QPainter p(&strip);
    art::smooth(p);
    for (int f = 0; f < frames; ++f) {
        p.save();
        p.translate(48 * f, 0);
        p.setBrush(QColor(250, 245, 225));
        p.setPen(QPen(QColor(120, 90, 30), 2));
        p.drawRoundedRect(QRectF(3, 3, 42, 42), 7, 7);
        drawChart(p, QRectF(9, 9, 30, 32), f, frames);
        p.restore();
    }
    return strip;
}

QImage goldCaption(QSize size, const QString& text, int pixels)
{
    QImage image = art::canvas(size);
    QPainter p(&image);
    art::smooth(p);
    p.setFont(art::comicFace(pixels));
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(QRect(QPoint(2, 2), size), Qt::AlignCenter, text);
    p.setPen(QColor(255, 215, 60));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return image;
}

void drawOwn(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("GFormLStat"), backdrop({420, 520}, QRect(4, 57, 412, 358)));
    // "GLenta360x100", the ribbon of the plain look's third caption style, is drawn with the
    // extras dialogs' ribbons.
}

void drawGraphics(PackBuilder& pack)
{
    QImage background = backdrop({420, 600}, QRect(25, 150, 370, 280));
    {
        QPainter p(&background);
        art::smooth(p);
        p.setBrush(QColor(0, 0, 0, 120));
        p.setPen(QPen(QColor(200, 170, 60), 2));
        p.drawRoundedRect(QRect(70, 22, 64, 64), 10, 10);
        drawChart(p, QRectF(160, 30, 200, 90), 3, 19);
    }
    pack.addJpeg(QStringLiteral("GFormStat"), background);
    pack.addPng(QStringLiteral("GIcon48Stat"), iconStrip(19));
    pack.addPng(QStringLiteral("WorldStats"), goldCaption({320, 48}, QStringLiteral("WORLD STATS"), 34));
    pack.addPng(QStringLiteral("GFormStatL"), goldCaption({300, 134}, QStringLiteral("WORLD STATS"), 38));
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawOwn)
BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawGraphics)
