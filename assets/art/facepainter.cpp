/*
 * Paints the front of a card, or a single suit symbol, from a DeckStyle. drawFace lays the paper
 * and the optional inner line, calls the ace, court or pip painter by rank, and puts the corner
 * indices on top. Suits run from 1 to 4 and ranks from 1 (the two) to 13 (the ace); both become
 * array positions after a shift. Faces under 100 pixels wide use their own proportions, with a
 * larger index.
 */
#include "art/facepainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace art {

namespace {

// Pip positions as (column, row) with columns -1, 0, 1 and rows from 0 (top) to 1 (bottom).
struct Pip
{
    double col, row;
};

// count is rank + 1, so 2 to 10; any other value falls to the layout of ten.
std::vector<Pip> pipLayout(int count)
{
    switch (count) {
    case 2:
        return {{0, 0}, {0, 1}};
    case 3:
        return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4:
        return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    case 5:
        return {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}};
    case 6:
        return {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 7:
        return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 8:
        return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}};
    case 9:
        return {{-1, 0},       {1, 0},       {-1, 1.0 / 3}, {1, 1.0 / 3}, {0, 0.5},
                {-1, 2.0 / 3}, {1, 2.0 / 3}, {-1, 1},       {1, 1}};
    default:
        return {{-1, 0},       {1, 0},       {0, 1.0 / 6}, {-1, 1.0 / 3}, {1, 1.0 / 3},
                {-1, 2.0 / 3}, {1, 2.0 / 3}, {0, 5.0 / 6}, {-1, 1},       {1, 1}};
    }
}

// Rank 1 is the two and rank 8 the nine. From 10 on the letters are read without a range check, so
// rank must not pass 13.
QString rankText(const DeckStyle& style, int rank)
{
    if (rank <= 8) return QString::number(rank + 1);
    if (rank == 9) return QStringLiteral("10");
    return style.letters[rank - 10];
}

void drawIndex(QPainter& p, const DeckStyle& style, int suit, int rank, QSizeF size, bool small)
{
    const QColor colour = style.suitColour[suit - 1];
    const double h = size.height();
    const double textSize = h * (small ? 0.17 : style.bigPips ? 0.15 : 0.12);
    const double left = size.width() * (small ? 0.02 : 0.035);
    // On the small faces the column is what a covered card shows of itself in a side hand of
    // thirteen cards.
    const double indexWidth = size.width() * 0.16;
    QFont font(style.font);
    font.setPixelSize(std::max(6, int(textSize)));
    font.setBold(style.bold);
    if (rank == 9) font.setStretch(small ? 70 : 80);
    // A wide index ("10" in a broad face) is squeezed (on the small faces), then shrinks, until it
    // fits its column.
    const double room = small ? indexWidth : indexWidth * 1.15;
    const auto width = [&] { return QFontMetricsF(font).horizontalAdvance(rankText(style, rank)); };
    // Small faces let the loop stop at text up to room / 0.6 wide, as the painter squeezes the
    // rest. On a card 80 wide, room is 12.8 and text of 16 passes; squeeze becomes 0.8. Large
    // faces shrink the font until squeeze is 1, unless it reaches the 6 pixel floor.
    const double minSqueeze = small ? 0.6 : 1.0;
    while (font.pixelSize() > 6 && width() * minSqueeze > room)
        font.setPixelSize(font.pixelSize() - 1);
    const double squeeze = std::min(1.0, room / width());
    p.setFont(font);
    p.setPen(colour);
    const QRectF textBox(left, h * 0.02, indexWidth, textSize * 1.1);
    for (int end = 0; end < 2; ++end) {
        p.save();
        if (end == 1) {
            // With the origin in the far corner and half a turn, the same drawing code puts a
            // point x, y at width - x, height - y.
            p.translate(size.width(), size.height());
            p.rotate(180);
        }
        p.save();
        p.translate(textBox.left(), 0);
        p.scale(squeeze, 1);
        // The box is widened by the factor that scale narrows it, 12.8 / 0.8 = 16, so the text
        // stays centred in the column.
        p.drawText(QRectF(0, textBox.top(), textBox.width() / squeeze, textBox.height()),
                   Qt::AlignHCenter | Qt::AlignTop, rankText(style, rank));
        p.restore();
        const double s = h * (small ? 0.11 : style.bigPips ? 0.1 : 0.075);
        drawSuit(p, suit, left + indexWidth / 2, textBox.bottom() + s * 0.55, s, colour, style.shape);
        p.restore();
    }
}

void drawPips(QPainter& p, const DeckStyle& style, int suit, int rank, QSizeF size, bool small)
{
    const QColor colour = style.suitColour[suit - 1];
    const double w = size.width(), h = size.height();
    const double pip = std::min(w, h * 0.75) * (style.bigPips ? 0.21 : small ? 0.2 : 0.18);
    const double half = w * (small ? 0.17 : 0.19);
    const double left = w * 0.5 - half, right = w * 0.5 + half;
    const double top = h * (small ? 0.2 : 0.19), bottom = h - top;
    for (const Pip& pt : pipLayout(rank + 1)) {
        const double x = pt.col < 0 ? left : pt.col > 0 ? right : w / 2;
        // On a large face 300 high the rows span 57 to 243, so row 1/3 lands at 119.
        const double y = top + (bottom - top) * pt.row;
        // The last argument is true for pips below the middle; the tiny margin keeps row 0.5 out
        // of it.
        drawSuit(p, suit, x, y, pip, colour, style.shape, pt.row > 0.5 + 1e-9);
    }
}

void drawAce(QPainter& p, const DeckStyle& style, int suit, QSizeF size)
{
    const QColor colour = style.suitColour[suit - 1];
    const double w = size.width(), h = size.height();
    const double big = std::min(w, h) * (style.bigPips ? 0.62 : 0.5);
    if (style.ornateAce) {
        p.setPen(QPen(style.border, std::max(1.0, w * 0.012)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(w / 2, h / 2), big * 0.82, big * 0.82);
        // Twelve symbols sit 30 degrees apart on the ring, drawn first so that the large symbol
        // lies on top.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            drawSuit(p, suit, w / 2 + std::cos(a) * big * 0.82, h / 2 + std::sin(a) * big * 0.82, big * 0.12,
                     colour, style.shape);
        }
    }
    QRadialGradient shade(QPointF(w / 2 - big * 0.15, h / 2 - big * 0.2), big * 0.7);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour);
    p.save();
    p.translate(w / 2, h / 2);
    p.scale(big, big);
    // The pen is scaled with the path, so 0.015 is 1.5 pixels when big is 100.
    p.setPen(QPen(colour.darker(150), 0.015));
    p.setBrush(shade);
    p.drawPath(suitPath(suit, style.shape));
    p.restore();
}

void drawCourtFace(QPainter& p, const DeckStyle& style, int suit, int rank, QSizeF size, bool small)
{
    const double w = size.width(), h = size.height();
    // The frame leaves the index column free: on small faces that column ends at 0.18 of the width
    // and the frame starts at 0.27, on large ones at 0.195 and 0.21.
    const QRectF frame(w * (small ? 0.27 : 0.21), h * (small ? 0.06 : 0.09), w * (small ? 0.46 : 0.58),
                       h * (small ? 0.88 : 0.82));
    p.setPen(QPen(style.border, std::max(1.0, w * 0.01)));
    p.setBrush(style.courtBack);
    p.drawRect(frame);
    // Diamonds and spades wear their robes the other way round, so the four suits differ.
    CourtColours colours = style.court;
    // colours is a copy, so the swap does not touch the shared style.
    if (suit == 2 || suit == 4) std::swap(colours.robe, colours.robe2);
    drawCourt(p, frame.adjusted(1, 1, -1, -1), rank, suit, style.manner, colours, style.suitColour[suit - 1]);
}

} // namespace

QImage drawFace(const DeckStyle& style, int suit, int rank, QSize size, bool opaque)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF card(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QRadialGradient paper(card.center(), std::max(card.width(), card.height()) * 0.7);
    paper.setColorAt(0, style.paper);
    paper.setColorAt(1, style.paperEdge);
    // Opaque faces have square corners and paint every pixel, so the final RGB32 format loses no
    // transparency.
    const double radius = opaque ? 0 : size.width() * 0.07;
    p.setPen(opaque ? Qt::NoPen : QPen(style.border, 1.0));
    p.setBrush(paper);
    if (opaque)
        p.fillRect(image.rect(), paper);
    else
        p.drawRoundedRect(card, radius, radius);
    if (style.innerFrame) {
        const double inset = size.width() * 0.04;
        p.setPen(QPen(style.border, std::max(0.8, size.width() * 0.008)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card.adjusted(inset, inset, -inset, -inset), radius * 0.6, radius * 0.6);
    }
    const bool small = size.width() < 100;
    // The ace is tested first, as 13 would also pass the test for courts.
    if (rank == 13)
        drawAce(p, style, suit, size);
    else if (rank >= 10)
        drawCourtFace(p, style, suit, rank, size, small);
    else
        drawPips(p, style, suit, rank, size, small);
    drawIndex(p, style, suit, rank, size, small);
    p.end();
    return image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

QImage drawSuitPicture(const DeckStyle& style, int suit, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Asks for 0.92 of the side, 46 in a picture of 50, to leave some room at the edge.
    drawSuit(p, suit, size / 2.0, size / 2.0, size * 0.92, style.suitColour[suit - 1], style.shape);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace art
