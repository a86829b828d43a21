// The program's own pictures of the main screen's sides: the store, statistics, help and
// tournament icons of the icon columns, the shelf with its news and chat pictures, the two
// flashing signs, and the radio set with its three state lamps.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "art/canvas.h"
#include "art/gifwriter.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

QFont face(int pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// A round 48 x 48 badge with a sign on it, the look of the other side icons.
QImage badge(const QColor& colour, const QString& sign, int signPixels)
{
    QImage image = art::canvas(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(18, 16), 30);
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(1, colour.darker(130));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(200), 2));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setFont(face(signPixels));
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QRect(1, 1, 48, 48), Qt::AlignCenter, sign);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, sign);
    return image;
}

// The store: a coloured play triangle.
QImage storeIcon()
{
    QImage image = art::canvas(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF tip[3] = {{10, 5}, {42, 24}, {10, 43}};
    const QColor colours[4] = {QColor(0, 200, 120), QColor(0, 160, 230), QColor(250, 190, 0),
                               QColor(235, 60, 60)};
    QPainterPath whole;
    whole.addPolygon(QPolygonF({tip[0], tip[1], tip[2], tip[0]}));
    for (int i = 0; i < 4; ++i) {
        QPainterPath band;
        band.addRect(QRectF(0, i * 12, 48, 12));
        p.fillPath(whole.intersected(band), colours[i]);
    }
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.drawPath(whole);
    return image;
}

// Statistics: three bars on a light card.
QImage statsIcon()
{
    QImage image = art::canvas(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(245, 245, 235));
    p.setPen(QPen(QColor(60, 60, 90), 2));
    p.drawRoundedRect(QRectF(4, 4, 40, 40), 6, 6);
    const int heights[3] = {12, 26, 19};
    const QColor colours[3] = {QColor(220, 60, 50), QColor(40, 150, 70), QColor(40, 100, 210)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(10 + i * 10, 38 - heights[i], 8, heights[i]));
    }
    return image;
}

// The shelf under the news and chat pictures.
QImage shelf()
{
    QImage image = art::canvas(220, 54);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 22);
    g.setColorAt(0, QColor(170, 110, 60));
    g.setColorAt(1, QColor(100, 55, 25));
    p.setBrush(g);
    p.setPen(QPen(QColor(60, 30, 10), 1.5));
    p.drawRoundedRect(QRectF(4, 4, 212, 20), 5, 5);
    p.setBrush(QColor(80, 45, 20));
    p.drawRect(QRectF(30, 24, 10, 26));
    p.drawRect(QRectF(180, 24, 10, 26));
    return image;
}

// A picture on the shelf: a framed page standing on the board, its word above the place where
// the sign stands in front of it.
QImage shelfPicture(const QColor& colour, const QString& word)
{
    QImage image = art::canvas(72, 55);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 248, 235));
    p.setPen(QPen(colour.darker(150), 2));
    p.drawRoundedRect(QRectF(2, 2, 68, 52), 6, 6);
    p.fillRect(QRectF(8, 7, 56, 5), colour);
    p.setFont(face(15));
    p.setPen(colour.darker(130));
    p.drawText(QRect(2, 12, 68, 22), Qt::AlignCenter, word);
    return image;
}

// A flashing sign: a lamp that glows and dims over eight frames, in flat colours (the GIF
// holds few of them).
QByteArray siren(const QColor& colour)
{
    std::vector<QImage> frames;
    for (int i = 0; i < 8; ++i) {
        const double glow = 0.5 + 0.5 * std::cos(i * M_PI / 4);
        QImage frame(30, 33, QImage::Format_ARGB32);
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 70, 80));
        p.drawRect(QRect(5, 27, 20, 6));
        p.setBrush(colour.darker(100 + static_cast<int>(80 * (1 - glow))));
        p.setPen(QPen(colour.darker(220), 1));
        p.drawChord(QRect(3, 3, 24, 48), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, glow > 0.3 ? 255 : 0));
        p.drawEllipse(QRect(9, 8, 6, 6));
        frames.push_back(frame);
    }
    return art::writeGif(frames, 12);
}

// The radio set; the state lamps are drawn over it at the same place.
QImage radioSet()
{
    QImage image = art::canvas(146, 70);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 70);
    g.setColorAt(0, QColor(150, 90, 45));
    g.setColorAt(1, QColor(85, 45, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(50, 25, 10), 2));
    p.drawRoundedRect(QRectF(2, 8, 142, 60), 10, 10);
    p.drawLine(QPointF(110, 8), QPointF(128, 0));
    p.setBrush(QColor(40, 30, 25));
    p.setPen(Qt::NoPen);
    for (int y = 18; y < 62; y += 6)
        p.drawRect(QRectF(12, y, 60, 3));
    p.setBrush(QColor(235, 215, 150));
    p.drawRoundedRect(QRectF(82, 18, 52, 18), 3, 3);
    p.setBrush(QColor(60, 40, 25));
    p.drawEllipse(QRectF(88, 42, 16, 16));
    p.drawEllipse(QRectF(112, 42, 16, 16));
    return image;
}

QImage radioLamp(const QColor& colour)
{
    QImage image = art::canvas(146, 70);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(125, 23), 7);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour.darker(120));
    p.setBrush(g);
    p.setPen(QPen(QColor(30, 20, 10), 1));
    p.drawEllipse(QRectF(119, 20, 10, 10).adjusted(-2, -2, 2, 2));
    return image;
}

void drawSideIcons(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("GooglePlay"), storeIcon());
    pack.addPng(QStringLiteral("Stats"), statsIcon());
    pack.addPng(QStringLiteral("GHelp48"), badge(QColor(40, 110, 210), QStringLiteral("?"), 28));
    pack.addPng(QStringLiteral("GTour48"), badge(QColor(200, 140, 20), QStringLiteral("♛"), 26));
    pack.addPng(QStringLiteral("GPolkaNw"), shelf());
    pack.addPng(QStringLiteral("GNews072"), shelfPicture(QColor(30, 90, 200), QStringLiteral("NEWS")));
    pack.addPng(QStringLiteral("GChat072"), shelfPicture(QColor(200, 50, 40), QStringLiteral("CHAT")));
    const std::pair<const char*, QColor> sirens[] = {{"GSirenaB", QColor(40, 110, 240)},
                                                     {"GSirenaR", QColor(230, 30, 30)}};
    for (const auto& [name, colour] : sirens) {
        const QByteArray gif = siren(colour);
        if (gif.isEmpty())
            pack.addError(QStringLiteral("the sign %1 could not be written").arg(QLatin1String(name)));
        pack.addGif(QString::fromLatin1(name), gif);
    }
    pack.addPng(QStringLiteral("GRadioA"), radioSet());
    pack.addPng(QStringLiteral("GRadioB"), radioLamp(QColor(120, 120, 120)));
    pack.addPng(QStringLiteral("GRadioR"), radioLamp(QColor(220, 30, 30)));
    pack.addPng(QStringLiteral("GRadioG"), radioLamp(QColor(40, 210, 60)));
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawSideIcons)
