// "QorCGraph1.dll", the World Top Ten submission window: its night-sky background with the globe
// and the caption band of the picture look, and the plain look's header picture.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

#include "art/canvas.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// Two nested pills make the band: a gold one, then a blue one set in by 7 on each side. Radius r
// is half the height, so the ends are full half circles, and r - 7 keeps the gold rim equally wide
// around them. A band 44 high leaves a blue field 30 high with radius 15. The band must be higher
// than 14 for a field to remain.
void captionBand(QPainter& p, const QRectF& band)
{
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, QColor(250, 220, 120));
    g.setColorAt(0.5, QColor(170, 110, 20));
    g.setColorAt(1, QColor(240, 200, 90));
    p.setPen(QPen(QColor(90, 50, 0), 2));
    p.setBrush(g);
    const double r = band.height() / 2;
    p.drawRoundedRect(band, r, r);
    p.setBrush(QColor(20, 40, 110));
    p.drawRoundedRect(band.adjusted(7, 7, -7, -7), r - 7, r - 7);
}

// A globe of meridians and parallels.
void globe(QPainter& p, const QPointF& centre, double radius)
{
    QRadialGradient sea(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    sea.setColorAt(0, QColor(90, 160, 230));
    sea.setColorAt(1, QColor(10, 40, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 210, 255, 120), 1.5));
    // Meridians are ellipses of full height and k/4 of the width. The parallels lie k/4 of the
    // radius above and below the centre, shortened by the circle equation so that their ends meet
    // the rim: for radius 170 and k = 2, 85 from the centre and about 147 to each side.
    for (int k = 1; k < 4; ++k) {
        const double w = radius * k / 4;
        p.drawEllipse(centre, w, radius);
        p.drawLine(QPointF(centre.x() - radius * std::sqrt(1 - k * k / 16.0), centre.y() - radius * k / 4),
                   QPointF(centre.x() + radius * std::sqrt(1 - k * k / 16.0), centre.y() - radius * k / 4));
        p.drawLine(QPointF(centre.x() - radius * std::sqrt(1 - k * k / 16.0), centre.y() + radius * k / 4),
                   QPointF(centre.x() + radius * std::sqrt(1 - k * k / 16.0), centre.y() + radius * k / 4));
    }
    p.drawLine(QPointF(centre.x() - radius, centre.y()), QPointF(centre.x() + radius, centre.y()));
    // The gold rim comes last and covers the ends of the lines.
    p.setPen(QPen(QColor(250, 220, 120), 3));
    p.drawEllipse(centre, radius, radius);
}

QImage background()
{
    QImage image(570, 620, QImage::Format_RGB32);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient sky(0, 0, 0, 620);
    sky.setColorAt(0, QColor(5, 10, 40));
    sky.setColorAt(1, QColor(20, 5, 45));
    p.fillRect(image.rect(), sky);
    // The fixed seed gives the same sequence of numbers at every run.
    QRandomGenerator stars(43);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        // bounded(135) stays below 135, so the shade runs from 120 to 254.
        const int shade = 120 + int(stars.bounded(135));
        p.setBrush(QColor(shade, shade, 200));
        p.drawEllipse(QPointF(stars.bounded(570), stars.bounded(620)), 0.8, 0.8);
    }
    globe(p, QPointF(285, 330), 170);
    // The card's field.
    p.setBrush(QColor(0, 0, 0, 150));
    p.setPen(QPen(QColor(200, 160, 60), 2));
    p.drawRoundedRect(QRectF(124, 176, 323, 308), 12, 12);
    captionBand(p, QRectF(95, 25, 380, 60));
    // captionBand leaves its blue brush set; without this reset the frame would fill the whole
    // picture.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 160, 60), 3));
    p.drawRoundedRect(QRectF(6, 6, 558, 608), 14, 14);
    return image;
}

// The plain look's header of style 1: a gold ribbon with the globe at its side.
QImage header()
{
    QImage image = art::canvas(265, 48);
    QPainter p(&image);
    art::smooth(p);
    captionBand(p, QRectF(2, 2, 261, 44));
    globe(p, QPointF(24, 24), 17);
    return image;
}

void drawSubmitArt(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("GFormServerW"), background());
    pack.addPng(QStringLiteral("WorldTopTen2"), header());
}

} // namespace

BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawSubmitArt)
