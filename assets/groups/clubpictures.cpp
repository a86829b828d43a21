// The club's shared pictures: the scroll that the result windows write on, the medal with its
// ten place numbers, and the animated club emblems of each kind of play (own resources for the
// plain look, the same emblems in the graphics pack for the picture look).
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

// A parchment scroll with rolled ends at the top and the bottom.
QImage scroll(int w, int h)
{
    QImage image = art::canvas(w, h);
    QPainter p(&image);
    art::smooth(p);
    const int roll = 26;
    QLinearGradient paper(0, 0, w, 0);
    paper.setColorAt(0, QColor(225, 200, 150));
    paper.setColorAt(0.5, QColor(250, 238, 205));
    paper.setColorAt(1, QColor(220, 195, 145));
    p.setPen(QPen(QColor(150, 110, 60), 2));
    p.setBrush(paper);
    p.drawRect(QRectF(14, roll / 2, w - 28, h - roll));
    for (const int y : {0, h - roll}) {
        QLinearGradient tube(0, y, 0, y + roll);
        tube.setColorAt(0, QColor(200, 160, 100));
        tube.setColorAt(0.5, QColor(245, 225, 180));
        tube.setColorAt(1, QColor(170, 125, 70));
        p.setBrush(tube);
        p.drawRoundedRect(QRectF(2, y + 1, w - 4, roll - 2), roll / 2.0, roll / 2.0);
    }
    p.setPen(QPen(QColor(190, 150, 95, 90), 1));
    for (int y = roll + 20; y < h - roll - 10; y += 37)
        p.drawLine(40, y, w - 40, y);
    return image;
}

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

// An emblem of the club: a shield in the kind's colour with its letter, a light running over it.
struct Emblem
{
    const char* own;
    const char* skin;
    QColor colour;
    char letter;
};
constexpr int EmblemFrames = 16;

QImage emblemFrame(const Emblem& e, int frame)
{
    QImage image = art::canvas(60, 75);
    QPainter p(&image);
    art::smooth(p);
    QPainterPath shield;
    shield.moveTo(5, 6);
    shield.lineTo(55, 6);
    shield.lineTo(55, 38);
    shield.quadTo(55, 62, 30, 72);
    shield.quadTo(5, 62, 5, 38);
    shield.closeSubpath();
    QLinearGradient g(0, 0, 60, 75);
    g.setColorAt(0, e.colour.lighter(160));
    g.setColorAt(1, e.colour.darker(160));
    p.setPen(QPen(QColor(250, 210, 80), 3));
    p.setBrush(g);
    p.drawPath(shield);
    p.setClipPath(shield);
    const double x = -30 + frame * 120.0 / EmblemFrames;
    QLinearGradient shine(x, 0, x + 24, 0);
    shine.setColorAt(0, QColor(255, 255, 255, 0));
    shine.setColorAt(0.5, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), shine);
    p.setClipping(false);
    p.setFont(art::comicFace(30));
    p.setPen(QColor(250, 220, 90));
    p.drawText(QRect(5, 8, 50, 50), Qt::AlignCenter, QString(QLatin1Char(e.letter)));
    return image;
}

// A = rated account, B = rated cycle, C = club, E = tournament, F = free play, G = network club.
constexpr Emblem Emblems[] = {
    {"GClubA", "GifA", QColor(30, 120, 200), 'A'}, {"GClubB", "GifB", QColor(150, 40, 170), 'B'},
    {"GClubC", "GifC", QColor(30, 150, 70), 'C'},  {"GClubE", "GifE", QColor(200, 110, 20), 'E'},
    {"GClubF", "GifF", QColor(180, 30, 40), 'F'},  {"GClubG", "GifG", QColor(20, 140, 150), 'G'},
};

QByteArray emblemGif(const Emblem& e)
{
    std::vector<QImage> frames;
    for (int frame = 0; frame < EmblemFrames; ++frame)
        frames.push_back(emblemFrame(e, frame));
    return art::writeGif(frames, 8);
}

void drawOwnClubPictures(PackBuilder& pack)
{
    pack.addPng(QStringLiteral("GSvitok"), scroll(450, 570));
    pack.addPng(QStringLiteral("GMedal"), medal());
    for (int place = 1; place <= 10; ++place)
        pack.addPng(QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0')), placeNumber(place));
    for (const Emblem& e : Emblems)
        pack.addGif(QLatin1String(e.own), emblemGif(e));
}

void drawGraphicsClubPictures(PackBuilder& pack)
{
    for (const Emblem& e : Emblems)
        pack.addGif(QLatin1String(e.skin), emblemGif(e));
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawOwnClubPictures)
BRIDGE_ASSET_GROUP("QorCGraph1.dll", drawGraphicsClubPictures)
