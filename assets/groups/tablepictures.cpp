// The program's own pictures of the card table: the speech bubbles and name plates (SP*, with
// their large "B" forms), the message panel frames (RamkaER*), the turn timers (GTimerR/Y), the
// waiting banner (AdvBar3) and the result panel of a scored deal (Itog). The compass letters
// GWest..GSouth of the auction grid are the name plates' pictures.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "art/canvas.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// A glossy rounded bar: light on top, the colour below, a thin light rim.
QImage glossyBar(const QSize& size, const QColor& colour)
{
    QImage image = art::canvas(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = size.height() / 2.0;
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0.0, colour.lighter(170));
    fill.setColorAt(0.45, colour);
    fill.setColorAt(1.0, colour.darker(160));
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, fill);
    p.setPen(QPen(colour.lighter(200), size.height() / 20.0 + 0.5));
    p.drawPath(path);
    return image;
}

void drawBubbles(PackBuilder& pack)
{
    const struct
    {
        const char* name;
        QColor colour;
    } bubbles[] = {{"SPBlue", QColor(30, 70, 190)},
                   {"SPGreen", QColor(20, 130, 40)},
                   {"SPRed", QColor(185, 25, 25)},
                   {"SPYellow", QColor(200, 160, 10)},
                   {"SPFiolet", QColor(120, 40, 170)}};
    for (const auto& b : bubbles) {
        pack.addPng(QString::fromLatin1(b.name), glossyBar({160, 20}, b.colour));
        pack.addPng(QString::fromLatin1(b.name) + QLatin1Char('B'), glossyBar({480, 60}, b.colour));
    }
}

// A cream panel in a gilded frame, for texts in dark colours.
QImage framedPanel(const QSize& size, qreal scale)
{
    QImage image = art::canvas(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gold(0, 0, size.width(), size.height());
    gold.setColorAt(0.0, QColor(240, 210, 120));
    gold.setColorAt(0.5, QColor(170, 120, 40));
    gold.setColorAt(1.0, QColor(230, 190, 90));
    p.setPen(QPen(QColor(90, 60, 10), scale));
    p.setBrush(gold);
    p.drawRoundedRect(outer, 6 * scale, 6 * scale);
    const QRectF inner = outer.adjusted(5 * scale, 5 * scale, -5 * scale, -5 * scale);
    QLinearGradient cream(0, inner.top(), 0, inner.bottom());
    cream.setColorAt(0.0, QColor(255, 250, 232));
    cream.setColorAt(1.0, QColor(240, 228, 196));
    p.setPen(QPen(QColor(120, 80, 20), scale));
    p.setBrush(cream);
    p.drawRoundedRect(inner, 3 * scale, 3 * scale);
    return image;
}

void drawPanels(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("RamkaERSm"), framedPanel({130, 90}, 1));
    pack.addPng(QStringLiteral("RamkaERBg"), framedPanel({390, 270}, 3));
    pack.addPng(QStringLiteral("Itog"), framedPanel({180, 125}, 1));
}

// A round dial: the face colour, a dark rim and twelve ticks.
QImage dial(const QColor& face)
{
    constexpr int size = 80;
    QImage image = art::canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(size * 0.4, size * 0.35, size * 0.6);
    g.setColorAt(0.0, face.lighter(150));
    g.setColorAt(1.0, face.darker(130));
    p.setPen(QPen(QColor(40, 30, 20), 4));
    p.setBrush(g);
    p.drawEllipse(QRectF(3, 3, size - 6, size - 6));
    p.setPen(QPen(QColor(40, 30, 20), 2));
    p.translate(size / 2.0, size / 2.0);
    for (int i = 0; i < 12; ++i) {
        p.drawLine(QPointF(0, -size / 2.0 + 8), QPointF(0, -size / 2.0 + 13));
        p.rotate(30);
    }
    return image;
}

void drawTimers(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("GTimerR"), dial(QColor(190, 20, 20)));
    pack.addPng(QStringLiteral("GTimerY"), dial(QColor(245, 205, 40)));
}

void drawBanner(PackBuilder& pack)
{
    QImage image = art::canvas(350, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 80);
    g.setColorAt(0.0, QColor(255, 248, 210));
    g.setColorAt(1.0, QColor(235, 205, 120));
    p.setPen(QPen(QColor(120, 20, 20), 3));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 347, 77), 14, 14);
    p.setPen(QPen(QColor(200, 150, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7, 7, 336, 66), 10, 10);
    pack.addPng(QStringLiteral("AdvBar3"), image);
}

void drawTablePictures(PackBuilder& pack)
{
    drawBubbles(pack);
    drawPanels(pack);
    drawTimers(pack);
    drawBanner(pack);
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawTablePictures)
