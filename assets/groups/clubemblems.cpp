// Pictures several windows share: the seven animated club emblems "GifA".."GifG" of
// "QorCGraph1.dll" (70 x 70, the World Top Ten's category buttons and the end-of-match emblems)
// and "GClubA".."GClubG" of the program's own pack (60 x 75, the plain look's emblems), the scroll
// "GSvitok" under the plain tables, and the header ribbons "GCap550" and "GLenta380x120".
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art/canvas.h"
#include "art/gifwriter.h"
#include "generator/group.h"
#include "generator/pack.h"

namespace {

constexpr int EmblemFrames = 12;

// Each emblem: its colour and its sign (a suit or a letter).
struct Emblem
{
    char letter;
    QColor colour;
    const char16_t* sign;
};
const Emblem Emblems[] = {
    {'A', QColor(40, 120, 220), u"\u2605"}, {'B', QColor(200, 150, 20), u"\u2660"},
    {'C', QColor(30, 150, 70), u"\u2663"},  {'D', QColor(120, 200, 60), u"\u2666"},
    {'E', QColor(150, 60, 200), u"\u2665"}, {'F', QColor(200, 60, 60), u"PC"},
    {'G', QColor(30, 160, 170), u"LAN"},
};

// A round medal with its sign and a ring of light that turns.
QImage emblemFrame(QSize size, const Emblem& e, int frame)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    art::smooth(p);
    const double r = std::min(size.width(), size.height()) / 2.0 - 3;
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, e.colour.lighter(170));
    g.setColorAt(1, e.colour.darker(170));
    p.setBrush(g);
    p.setPen(QPen(QColor(240, 200, 90), 2.5));
    p.drawEllipse(c, r, r);
    p.setPen(QColor(255, 250, 220));
    const QString sign = QString::fromUtf16(e.sign);
    p.setFont(art::comicFace(int(r * (sign.size() > 1 ? 0.6 : 1.1))));
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, sign);
    const double a = 2 * M_PI * frame / EmblemFrames;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 200, 220));
    p.drawEllipse(c + QPointF((r - 4) * std::cos(a), (r - 4) * std::sin(a)), 3.5, 3.5);
    return image;
}

QByteArray emblem(QSize size, const Emblem& e)
{
    std::vector<QImage> frames;
    for (int f = 0; f < EmblemFrames; ++f)
        frames.push_back(emblemFrame(size, e, f));
    return art::writeGif(frames, 8);
}

// A parchment scroll lying across, its rolls at both ends (the windows turn it upright).
QImage scroll()
{
    QImage image = art::canvas(500, 630);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient paper(0, 0, 500, 0);
    paper.setColorAt(0, QColor(235, 215, 170));
    paper.setColorAt(0.5, QColor(250, 238, 205));
    paper.setColorAt(1, QColor(235, 215, 170));
    p.setBrush(paper);
    p.setPen(QPen(QColor(150, 110, 60), 2));
    p.drawRect(QRectF(20, 30, 460, 570));
    for (int y : {0, 570}) {
        QLinearGradient roll(0, y, 0, y + 60);
        roll.setColorAt(0, QColor(200, 170, 120));
        roll.setColorAt(0.5, QColor(250, 235, 200));
        roll.setColorAt(1, QColor(170, 130, 80));
        p.setBrush(roll);
        p.drawRoundedRect(QRectF(5, y, 490, 60), 28, 28);
    }
    return image;
}

// A red plate with a gold edge.
QImage ribbon(QSize size)
{
    QImage image = art::canvas(size);
    QPainter p(&image);
    art::smooth(p);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(220, 60, 60));
    g.setColorAt(0.5, QColor(160, 20, 30));
    g.setColorAt(1, QColor(100, 10, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(230, 190, 80), 3));
    const double r = size.height() / 2.5;
    p.drawRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), r, r);
    return image;
}

void drawClubEmblemGifs(PackBuilder& pack)
{
    for (const Emblem& e : Emblems)
        pack.addGif(QStringLiteral("Gif") + QLatin1Char(e.letter), emblem({70, 70}, e));
}

void drawClubEmblemPictures(PackBuilder& pack)
{
    for (const Emblem& e : Emblems)
        pack.addGif(QStringLiteral("GClub") + QLatin1Char(e.letter), emblem({60, 75}, e));
    pack.addPng(QStringLiteral("GSvitok"), scroll());
    pack.addPng(QStringLiteral("GCap550"), ribbon({550, 64}));
    pack.addPng(QStringLiteral("GLenta380x120"), ribbon({380, 120}));
}

} // namespace

BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawClubEmblemGifs)
BRIDGE_ASSET_GROUP("own", drawClubEmblemPictures)
