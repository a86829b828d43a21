// The skinned button's red master pictures: end caps and middles of the three heights, for the
// first skin ("R", the face of the gradient tables) and the new style ("Q", a glossy red face in a
// metallic bezel, whose bezel the recolouring leaves alone).
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "generator/group.h"
#include "generator/pack.h"
#include "look/buttonskin.h"

namespace {

// The whole face of a short button: caps of width cap on both sides of a 2-pixel middle.
QImage firstSkinFace(int height, int cap, int standard)
{
    const int width = 2 * cap + 2;
    QImage rows(width, height, QImage::Format_ARGB32_Premultiplied);
    const auto table = buttonskin::gradientTable(standard);
    {
        QPainter p(&rows);
        for (int y = 0; y < height; ++y)
            p.fillRect(0, y, width, 1, buttonskin::recolorTColor(table[y], DRed, 0));
    }
    QImage face(width, height, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    const double radius = cap * 0.85;
    shape.addRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), radius, radius);
    p.setClipPath(shape);
    p.drawImage(0, 0, rows);
    p.setClipping(false);
    p.setPen(QPen(QColor(110, 0, 0), 1));
    p.drawPath(shape);
    return face;
}

QImage newStyleFace(int height, int cap)
{
    const int width = 2 * cap + 2;
    QImage face(width, height, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = cap * 0.9;
    QLinearGradient metal(0, 0, 0, height);
    metal.setColorAt(0, QColor(236, 236, 240));
    metal.setColorAt(0.5, QColor(150, 152, 160));
    metal.setColorAt(1, QColor(210, 212, 218));
    p.setPen(QPen(QColor(90, 92, 100), 1));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), radius, radius);
    const double bezel = std::max(2.0, height / 9.0);
    const QRectF inner(bezel, bezel, width - 2 * bezel, height - 2 * bezel);
    QLinearGradient glass(0, inner.top(), 0, inner.bottom());
    glass.setColorAt(0, QColor(255, 130, 130));
    glass.setColorAt(0.45, QColor(235, 20, 20));
    glass.setColorAt(0.55, QColor(190, 0, 0));
    glass.setColorAt(1, QColor(245, 40, 40));
    p.setPen(QPen(QColor(140, 0, 0), 1));
    p.setBrush(glass);
    p.drawRoundedRect(inner, radius - bezel / 2, radius - bezel / 2);
    return face;
}

void drawButtonPictures(PackBuilder& pack)
{
    for (int standard = 1; standard <= 3; ++standard) {
        const int buttonHeight = buttonskin::heightOf(THeightSB(standard - 1));
        const int height = buttonHeight - 1, cap = buttonskin::capWidth(buttonHeight);
        for (bool newStyle : {false, true}) {
            const QImage face = newStyle ? newStyleFace(height, cap) : firstSkinFace(height, cap, standard);
            pack.addPng(buttonskin::pictureName(newStyle, buttonHeight, 'L'), face.copy(0, 0, cap, height));
            pack.addPng(buttonskin::pictureName(newStyle, buttonHeight, '2'), face.copy(cap, 0, 2, height));
            pack.addPng(buttonskin::pictureName(newStyle, buttonHeight, 'R'),
                        face.copy(cap + 2, 0, cap, height));
        }
    }
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawButtonPictures)
