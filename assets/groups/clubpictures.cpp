// The club's medal with its ten place numbers, for the result windows, and the small medals of
// the menu's list panels.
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

// The small medal of a list panel's place (1 gold, 2 silver, 3 bronze), a glyph bitmap on the
// colour that the button leaves transparent (its bottom left pixel).
QImage panelMedal(int place)
{
    const QColor metals[] = {{230, 175, 30}, {190, 195, 205}, {190, 110, 50}};
    const QColor metal = metals[place - 1];
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    p.drawPolygon(QPolygon({{6, 0}, {11, 0}, {14, 9}, {9, 10}}));
    p.setBrush(QColor(30, 60, 170));
    p.drawPolygon(QPolygon({{18, 0}, {13, 0}, {10, 9}, {15, 10}}));
    p.setPen(QPen(metal.darker(160), 1));
    p.setBrush(metal);
    p.drawEllipse(QRect(4, 8, 15, 15));
    // Hard edges only: a blended pixel would keep a trace of the transparent colour.
    QFont face = art::comicFace(9);
    face.setStyleStrategy(QFont::NoAntialias);
    p.setFont(face);
    p.setPen(metal.darker(250));
    p.drawText(QRect(4, 8, 16, 16), Qt::AlignCenter, QString::number(place));
    return image;
}

void drawOwnClubPictures(PackBuilder& pack)
{
    for (int place = 1; place <= 3; ++place)
        pack.addBitmap(QStringLiteral("GMEDAL%1").arg(place, 2, 10, QLatin1Char('0')), panelMedal(place));
    pack.addPng(QStringLiteral("GMedal"), medal());
    for (int place = 1; place <= 10; ++place)
        pack.addPng(QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0')), placeNumber(place));
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawOwnClubPictures)
