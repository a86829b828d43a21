// The program's own "red" mouse cursors, 32 x 32: the arrow "CURARROW" and the animated hand
// "CURHAND" (a pointing hand with a small fan of cards that opens and closes), wait "CURWAIT"
// (a card turning over) and edit "CUREDIT" (an I-beam beside a card whose suit changes).
#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <functional>
#include <numbers>

#include "art/suits.h"
#include "generator/group.h"
#include "generator/pack.h"
#include "look/cursorformat.h"

namespace {

constexpr int Size = 32;
const QColor Outline(40, 0, 0);
const QColor CardEdge(60, 60, 70);

QBrush redGlass(const QRectF& over)
{
    QLinearGradient g(over.topLeft(), over.bottomRight());
    g.setColorAt(0, QColor(255, 120, 110));
    g.setColorAt(0.5, QColor(220, 20, 20));
    g.setColorAt(1, QColor(140, 0, 0));
    return g;
}

// One small card, w x h, its top-left corner at the origin, with a suit in its middle.
void drawSmallCard(QPainter& p, double w, double h, int suit)
{
    p.setPen(QPen(CardEdge, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0, 0, w, h), 1.5, 1.5);
    const QColor colour = suit <= 2 ? QColor(210, 0, 0) : QColor(20, 20, 20);
    art::drawSuit(p, suit, w / 2, h / 2, std::min(w, h) * 0.6, colour);
}

// The frames side by side with the hot spot and frame time (look/cursorformat.h).
QByteArray cursorStrip(int frames, QPoint hotSpot, int frameMs,
                       const std::function<void(QPainter&, int)>& draw)
{
    QImage strip(Size * frames, Size, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    for (int f = 0; f < frames; ++f) {
        QImage frame(Size, Size, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        {
            QPainter p(&frame);
            p.setRenderHint(QPainter::Antialiasing);
            draw(p, f);
        }
        QPainter s(&strip);
        s.drawImage(f * Size, 0, frame);
    }
    strip.setText(QString::fromLatin1(cursorformat::HotSpotX), QString::number(hotSpot.x()));
    strip.setText(QString::fromLatin1(cursorformat::HotSpotY), QString::number(hotSpot.y()));
    strip.setText(QString::fromLatin1(cursorformat::FrameMs), QString::number(frameMs));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    strip.save(&buffer, "PNG");
    return png;
}

void drawArrow(QPainter& p, int /*frame*/)
{
    QPainterPath arrow;
    arrow.moveTo(1.5, 1.5);
    arrow.lineTo(1.5, 23);
    arrow.lineTo(7, 18);
    arrow.lineTo(11, 27);
    arrow.lineTo(15, 25.5);
    arrow.lineTo(11.2, 16.8);
    arrow.lineTo(18.5, 16.8);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arrow);
    p.setPen(QPen(Outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(redGlass(arrow.boundingRect()));
    p.drawPath(arrow);
    // A spade pip on the arrow's body marks it as the card game's.
    art::drawSuit(p, 4, 6.5, 12.5, 5.5, QColor(255, 235, 235));
}

// A gloved hand pointing up with its fingertip at (10, 1).
QPainterPath handShape()
{
    QPainterPath hand;
    hand.addRoundedRect(QRectF(7.5, 1, 5, 15), 2.5, 2.5);   // index finger
    hand.addRoundedRect(QRectF(12, 8, 4.5, 9), 2.2, 2.2);   // middle finger
    hand.addRoundedRect(QRectF(16, 9.5, 4.5, 8), 2.2, 2.2); // ring finger
    hand.addRoundedRect(QRectF(20, 11, 4, 7), 2, 2);        // little finger
    hand.addRoundedRect(QRectF(7.5, 13, 17, 11), 4, 4);     // palm
    QPainterPath thumb;
    thumb.moveTo(8, 19);
    thumb.cubicTo(5, 15, 2, 14, 2, 16.5);
    thumb.cubicTo(2, 19, 5, 22, 8.5, 24);
    thumb.closeSubpath();
    hand.addPath(thumb);
    hand.setFillRule(Qt::WindingFill);
    return hand.simplified();
}

void drawHand(QPainter& p, int frame)
{
    const QPainterPath hand = handShape();
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hand);
    p.setPen(QPen(Outline, 1.1));
    p.setBrush(redGlass(hand.boundingRect()));
    p.drawPath(hand);
    p.setPen(QPen(QColor(120, 0, 0), 0.8));
    for (double x : {12.0, 16.0, 20.0})
        p.drawLine(QPointF(x, 15), QPointF(x, 17));
    // The small fan held in front of the palm opens and closes over the frames.
    const double spread = 10 + 8 * std::sin(frame * std::numbers::pi / 3);
    const int suits[3] = {4, 1, 2};
    for (int c = 0; c < 3; ++c) {
        p.save();
        p.translate(23, 30.5);
        p.rotate((c - 1) * spread);
        p.translate(-4.5, -13);
        drawSmallCard(p, 9, 12, suits[c]);
        p.restore();
    }
}

void drawWait(QPainter& p, int frame)
{
    // A card turning about its upright axis: its back, then its face, each half a turn.
    constexpr int Frames = 8;
    const double angle = frame * 2 * std::numbers::pi / Frames;
    const double width = 18 * std::abs(std::cos(angle));
    const bool face = std::cos(angle) < 0;
    const QRectF card(16 - std::max(width, 1.5) / 2, 4, std::max(width, 1.5), 24);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card, 2, 2);
    p.setPen(QPen(CardEdge, 1));
    if (face) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 2, 2);
        p.save();
        p.translate(card.center());
        p.scale(card.width() / 18, 1);
        art::drawSuit(p, 1, 0, 0, 11, QColor(210, 0, 0));
        p.restore();
    } else {
        p.setBrush(redGlass(card));
        p.drawRoundedRect(card, 2, 2);
        p.setPen(QPen(QColor(255, 200, 200), 1));
        if (card.width() > 6) p.drawRoundedRect(card.adjusted(2.5, 2.5, -2.5, -2.5), 1, 1);
    }
}

void drawEdit(QPainter& p, int frame)
{
    QPainterPath beam;
    beam.moveTo(4, 3);
    beam.lineTo(12, 3);
    beam.moveTo(8, 3);
    beam.lineTo(8, 29);
    beam.moveTo(4, 29);
    beam.lineTo(12, 29);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(beam);
    p.setPen(QPen(QColor(200, 0, 0), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(beam);
    // The card beside the beam shows the four suits in turn.
    p.translate(17, 17);
    p.rotate(8);
    drawSmallCard(p, 11, 14, frame % 4 + 1);
}

void drawCursors(PackBuilder& pack)
{
    pack.addCursor(QStringLiteral("CURARROW"), cursorStrip(1, {1, 1}, 0, drawArrow));
    pack.addCursor(QStringLiteral("CURHAND"), cursorStrip(6, {10, 1}, 120, drawHand));
    pack.addCursor(QStringLiteral("CURWAIT"), cursorStrip(8, {16, 16}, 90, drawWait));
    pack.addCursor(QStringLiteral("CUREDIT"), cursorStrip(4, {8, 16}, 400, drawEdit));
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawCursors)
