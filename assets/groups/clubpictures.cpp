// The club's medal with its ten place numbers, for the result windows.
#include <QPainter>
#include <QRadialGradient>

#include "art/canvas.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

constexpr QSize MedalSize(104, 120);

// The gold face of the medal, under its ribbons.
void medalFace(QPainter& p)
{
    QRadialGradient gold(42, 62, 50);
    gold.setColorAt(0, QColor(255, 240, 140));
    gold.setColorAt(0.7, QColor(230, 175, 30));
    gold.setColorAt(1, QColor(160, 110, 10));
    p.setPen(QPen(QColor(140, 90, 0), 2));
    p.setBrush(gold);
    p.drawEllipse(QRectF(12, 34, 80, 80));
    p.setPen(QPen(QColor(255, 245, 190), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(20, 42, 64, 64));
}

QImage medal()
{
    QImage image = art::canvas(MedalSize);
    QPainter p(&image);
    art::smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    p.drawPolygon(QPolygonF({{22, 0}, {46, 0}, {60, 40}, {40, 46}}));
    p.setBrush(QColor(30, 60, 170));
    p.drawPolygon(QPolygonF({{82, 0}, {58, 0}, {44, 40}, {64, 46}}));
    medalFace(p);
    return image;
}

// The medal's face with the place number: over the medal it covers the face, alone it is a coin.
QImage placeNumber(int place)
{
    QImage image = art::canvas(MedalSize);
    QPainter p(&image);
    art::smooth(p);
    medalFace(p);
    p.setFont(art::comicFace(place == 10 ? 30 : 36));
    const QRect face(12, 34, 80, 80);
    p.setPen(QColor(120, 70, 0));
    p.drawText(face.translated(2, 2), Qt::AlignCenter, QString::number(place));
    p.setPen(QColor(90, 20, 0));
    p.drawText(face, Qt::AlignCenter, QString::number(place));
    return image;
}

void drawOwnClubPictures(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("GMedal"), medal());
    for (int place = 1; place <= 10; ++place)
        pack.addPng(QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0')), placeNumber(place));
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawOwnClubPictures)
