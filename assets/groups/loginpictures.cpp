// The pictures of the login dialog and the wait-for-players window. In "QorCGraph1.dll": the
// backgrounds "GFormPw" (440 x 460) and "GFormWait" (540 x 70), the animated caption "Pw" and
// the key "GFormPwL" laid over the ribbon of header style 3. In the program's own pictures: the
// turning key "GPw" beside the caption.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "art/canvas.h"
#include "art/gifwriter.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

const QColor Gold(230, 180, 60);
const QColor DarkGold(120, 70, 0);

// A dark green felt that fades to black at the bottom, where the window's own black goes on.
QImage feltBackdrop(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(10, 70, 40));
    g.setColorAt(0.7, QColor(5, 35, 20));
    g.setColorAt(1, Qt::black);
    p.fillRect(image.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 14));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(size.width() - 60 - 50 * i, size.height() * 0.35 + 20 * i), 60, 60);
    return image;
}

// A key whose bow is centred at (0, 0), `length` long to the right.
void drawKey(QPainter& p, double length, const QColor& colour)
{
    p.setPen(QPen(colour.darker(180), 2));
    p.setBrush(colour);
    QPainterPath key;
    key.addEllipse(QPointF(0, 0), length * 0.22, length * 0.22);
    key.addRect(QRectF(length * 0.18, -length * 0.06, length * 0.82, length * 0.12));
    key.addRect(QRectF(length * 0.72, length * 0.06, length * 0.1, length * 0.14));
    key.addRect(QRectF(length * 0.88, length * 0.06, length * 0.1, length * 0.2));
    key.setFillRule(Qt::WindingFill);
    p.drawPath(key.simplified());
    p.setBrush(colour.darker(200));
    p.drawEllipse(QPointF(0, 0), length * 0.08, length * 0.08);
}

// The caption of header style 1: a gold plate with a padlock and a key whose shine runs across.
QByteArray animatedCaption()
{
    std::vector<QImage> frames;
    const int frameCount = 16;
    for (int f = 0; f < frameCount; ++f) {
        QImage frame = art::canvas(300, 64);
        QPainter p(&frame);
        art::smooth(p);
        QLinearGradient plate(0, 4, 0, 60);
        plate.setColorAt(0, QColor(255, 225, 120));
        plate.setColorAt(1, QColor(170, 110, 20));
        p.setPen(QPen(DarkGold, 2));
        p.setBrush(plate);
        p.drawRoundedRect(QRectF(2, 4, 296, 56), 12, 12);
        // The padlock.
        p.setPen(QPen(QColor(60, 30, 0), 5));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(44, 10, 32, 34), 0, 180 * 16);
        p.setPen(QPen(QColor(60, 30, 0), 2));
        p.setBrush(QColor(110, 60, 10));
        p.drawRoundedRect(QRectF(38, 26, 44, 30), 5, 5);
        p.setBrush(Gold);
        p.drawEllipse(QPointF(60, 38), 4, 4);
        p.save();
        p.translate(130, 32);
        drawKey(p, 130, QColor(250, 235, 170));
        p.restore();
        // The shine.
        const double x = -60 + 420.0 * f / (frameCount - 1);
        QLinearGradient shine(x - 30, 0, x + 30, 0);
        shine.setColorAt(0, QColor(255, 255, 255, 0));
        shine.setColorAt(0.5, QColor(255, 255, 255, 150));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(frame.rect(), shine);
        frames.push_back(frame);
    }
    return art::writeGif(frames, 8);
}

// The picture laid over the ribbon of header style 3: two crossed keys.
QImage ribbonKeys()
{
    QImage image = art::canvas(280, 90);
    QPainter p(&image);
    art::smooth(p);
    for (const double angle : {-14.0, 14.0}) {
        p.save();
        p.translate(140, 45);
        p.rotate(angle);
        p.translate(-50, 0);
        drawKey(p, 100, angle < 0 ? QColor(250, 235, 170) : QColor(220, 220, 230));
        p.restore();
    }
    return image;
}

// A key that turns round in a keyhole plate, 48 x 48.
QByteArray turningKey()
{
    std::vector<QImage> frames;
    for (int f = 0; f < 12; ++f) {
        QImage frame = art::canvas(48, 48);
        QPainter p(&frame);
        art::smooth(p);
        p.setPen(QPen(DarkGold, 2));
        p.setBrush(QColor(90, 50, 10));
        p.drawEllipse(QRectF(2, 2, 44, 44));
        p.translate(24, 24);
        p.rotate(30.0 * f);
        p.translate(-14, 0);
        drawKey(p, 30, QColor(250, 225, 120));
        frames.push_back(frame);
    }
    return art::writeGif(frames, 9);
}

void addGif(PackBuilder& pack, const QString& name, const QByteArray& gif)
{
    if (gif.isEmpty())
        pack.addError(name + QStringLiteral(": the animation could not be written"));
    else
        pack.addGif(name, gif);
}

void drawLoginGraphics(PackBuilder& pack)
{
    pack.addJpeg(QStringLiteral("GFormPw"), feltBackdrop({440, 460}));
    pack.addJpeg(QStringLiteral("GFormWait"), feltBackdrop({540, 70}));
    pack.addPng(QStringLiteral("GFormPwL"), ribbonKeys());
    addGif(pack, QStringLiteral("Pw"), animatedCaption());
}

void drawLoginOwn(PackBuilder& pack)
{
    addGif(pack, QStringLiteral("GPw"), turningKey());
}

} // namespace

BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawLoginGraphics)
BRIDGE_ASSET_GROUP("own", drawLoginOwn)
