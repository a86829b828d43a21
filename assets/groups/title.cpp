// The title screen's pictures: the program's logo "Logo" (64 x 64) and the four suit pictures
// "GTitle0" .. "GTitle3" (64 x 64) that circle between its panels.
#include <QPainter>
#include <QPainterPath>

#include "art/suits.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

QImage blank()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void drawCard(QPainter& p, double angle, int suit, const QColor& colour)
{
    p.save();
    p.translate(32, 40);
    p.rotate(angle);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-14, -30, 28, 40), 3, 3);
    art::drawSuit(p, suit, 0, -10, 16, colour);
    p.restore();
}

QImage logo()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(10, 70, 30), 2));
    p.setBrush(QColor(20, 120, 60));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    drawCard(p, -28, 2, Qt::red);
    drawCard(p, -9, 3, Qt::black);
    drawCard(p, 10, 1, Qt::red);
    drawCard(p, 29, 4, Qt::black);
    return image;
}

QImage suitPicture(int suit)
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool red = suit == 1 || suit == 2;
    art::drawSuit(p, suit, 32, 32, 52, red ? QColor(210, 0, 0) : QColor(20, 20, 20), art::SuitShape::Classic,
                  false, Qt::white);
    return image;
}

void drawTitlePictures(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("Logo"), logo());
    // Spades, hearts, diamonds and clubs, in the order they start round the corners.
    const int suits[] = {4, 1, 2, 3};
    for (int i = 0; i < 4; ++i)
        pack.addPng(QStringLiteral("GTitle%1").arg(i), suitPicture(suits[i]));
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawTitlePictures)
