// The program's own pictures of the main screen's services: the plain table of recorded games,
// the LED panels of the clock and the info counter (a face and seven-segment digits in the
// colour of each figure) and the three music buttons; and, in the graphics library, the 30 frames
// of the touch effect.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "art/canvas.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

// A green baize without texture: a recorded game's frames quantise without noise.
QImage gifTable()
{
    QImage image(760, 500, QImage::Format_RGB32);
    QPainter p(&image);
    QRadialGradient g(QPointF(380, 250), 470);
    g.setColorAt(0, QColor(0, 128, 64));
    g.setColorAt(1, QColor(0, 77, 38));
    p.fillRect(image.rect(), g);
    return image;
}

QImage clockFace()
{
    QImage image = art::canvas(115, 64);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(70, 74, 82));
    g.setColorAt(1, QColor(24, 26, 30));
    p.setBrush(g);
    p.setPen(QPen(QColor(150, 155, 165), 2));
    p.drawRoundedRect(QRectF(1, 1, 113, 62), 9, 9);
    p.setBrush(QColor(8, 10, 12));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawRoundedRect(QRectF(7, 7, 101, 50), 5, 5);
    return image;
}

// Which of the seven segments (a top, b upper right, c lower right, d bottom, e lower left,
// f upper left, g middle) each digit lights.
constexpr unsigned char DigitSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// One 18 x 34 LED character: a digit 0..9, or the minus sign (10).
QImage ledCharacter(int digit, const QColor& colour)
{
    QImage image = art::canvas(18, 34);
    QPainter p(&image);
    art::smooth(p);
    const unsigned char lit = digit == 10 ? 0x40 : DigitSegments[digit];
    const QRectF bars[7] = {{4, 1, 10, 3},  {14, 4, 3, 12}, {14, 18, 3, 12}, {4, 30, 10, 3},
                            {1, 18, 3, 12}, {1, 4, 3, 12},  {4, 15.5, 10, 3}};
    for (int s = 0; s < 7; ++s) {
        const bool on = lit & (1 << s);
        p.setPen(Qt::NoPen);
        p.setBrush(on ? colour : QColor(colour.red() / 6, colour.green() / 6, colour.blue() / 6, 200));
        p.drawRoundedRect(bars[s], 1.2, 1.2);
    }
    return image;
}

QImage clockPoint()
{
    QImage image = art::canvas(6, 16);
    QPainter p(&image);
    art::smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 200, 255));
    p.drawEllipse(QRectF(1, 1, 4, 4));
    p.drawEllipse(QRectF(1, 10, 4, 4));
    return image;
}

// A round glass button of the music player with its sign.
QImage musicButton(const std::function<void(QPainter&)>& sign)
{
    QImage image = art::canvas(60, 60);
    QPainter p(&image);
    art::smooth(p);
    QRadialGradient g(QPointF(22, 18), 42);
    g.setColorAt(0, QColor(120, 170, 255));
    g.setColorAt(1, QColor(20, 40, 120));
    p.setBrush(g);
    p.setPen(QPen(QColor(220, 230, 255), 2));
    p.drawEllipse(QRectF(3, 3, 54, 54));
    p.setBrush(QColor(255, 255, 255, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(12, 7, 36, 18));
    p.setBrush(QColor(255, 240, 140));
    p.setPen(QPen(QColor(90, 60, 0), 1.2));
    sign(p);
    return image;
}

// The touch effect: 30 frames of 100 x 100, a ring of sparks that opens and fades.
QImage touchStrip()
{
    QImage image = art::canvas(3000, 100);
    QPainter p(&image);
    art::smooth(p);
    for (int i = 0; i < 30; ++i) {
        const qreal t = i / 29.0;
        const QPointF centre(i * 100 + 50, 50);
        const qreal radius = 8 + 38 * t;
        const int alpha = int(230 * (1 - t)) + 20;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 230, 90, alpha), 3 * (1 - t) + 1));
        p.drawEllipse(centre, radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, alpha));
        for (int k = 0; k < 8; ++k) {
            const qreal a = k * M_PI / 4 + t;
            p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * radius, 2.5, 2.5);
        }
    }
    return image;
}

void drawScreenServices(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("GIFBackGr"), gifTable());
    pack.addPng(QStringLiteral("GClockBG"), clockFace());
    const std::pair<const char*, QColor> prefixes[] = {
        {"GBClock", QColor(80, 200, 255)}, {"GRClock", QColor(255, 60, 50)},
        {"GAClock", QColor(0, 240, 230)},  {"GGClock", QColor(60, 255, 90)},
        {"GYClock", QColor(255, 230, 40)}, {"GVClock", QColor(200, 110, 255)},
        {"GLClock", QColor(255, 170, 40)}, {"GNClock", QColor(240, 240, 240)}};
    for (const auto& [prefix, colour] : prefixes) {
        for (int digit = 0; digit <= 9; ++digit)
            pack.addPng(QString::fromLatin1(prefix) + QString::number(digit), ledCharacter(digit, colour));
        pack.addPng(QString::fromLatin1(prefix) + QLatin1Char('M'), ledCharacter(10, colour));
    }
    pack.addPng(QStringLiteral("GBClockP"), clockPoint());
    pack.addPng(QStringLiteral("MP_Play"), musicButton([](QPainter& p) {
                    p.drawPolygon(QPolygonF({QPointF(23, 17), QPointF(43, 30), QPointF(23, 43)}));
                }));
    pack.addPng(QStringLiteral("MP_Pause"), musicButton([](QPainter& p) {
                    p.drawRect(QRectF(20, 18, 7, 24));
                    p.drawRect(QRectF(33, 18, 7, 24));
                }));
    pack.addPng(QStringLiteral("MP_Next"), musicButton([](QPainter& p) {
                    p.drawPolygon(QPolygonF({QPointF(16, 19), QPointF(29, 30), QPointF(16, 41)}));
                    p.drawPolygon(QPolygonF({QPointF(29, 19), QPointF(42, 30), QPointF(29, 41)}));
                    p.drawRect(QRectF(42, 19, 3, 22));
                }));
    // The volume button shows its number in the middle; its signs stand at the two ends.
    pack.addPng(QStringLiteral("MP_Volume"), musicButton([](QPainter& p) {
                    p.drawRect(QRectF(9, 28, 10, 4));
                    p.drawRect(QRectF(42, 28, 10, 4));
                    p.drawRect(QRectF(45, 25, 4, 10));
                }));
}

void drawTouchStrip(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("GTouch"), touchStrip());
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawScreenServices)
BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawTouchStrip)
