/*
 * Paints the auction so far into a picture the caller owns. DrawAuctionGrid asks FirstShownRound
 * where to start, which takes the latest round holding a call from lastRound, and then fills six
 * rows by four seats from d.Torg. Nothing is kept between calls, so each drawing follows the deal
 * as it stands at that moment.
 */
#include "windows/auction/auctiongrid.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "look/draw.h"
#include "look/fontscale.h"
#include "look/mainfonts.h"
#include "state/state.h"
#include "view/tablepictures.h"
#include "words/words.h"

using namespace engine;

namespace {

constexpr int Rows = 6;

// Scans all seats, so a round counts as soon as one seat has called in it; 0 means no call yet.
int lastRound(const DealState& d)
{
    int last = 0;
    for (int s = 1; s <= SeatCount; ++s)
        for (int r = 1; r <= AuctionRounds; ++r)
            if (d.Torg[s][r] != CallCode::None && r > last) last = r;
    return last;
}

QColor digitColour(Strain s)
{
    switch (s) {
    case Strain::Hearts:
    case Strain::Diamonds:
        return QColor(Qt::red);
    case Strain::NoTrump:
        return QColor(0, 0, 128);
    default:
        return Qt::black;
    }
}

} // namespace

QColor AuctionBoxColour(bool skinned)
{
    return skinned ? colorFromTColor(16430280) : QApplication::palette().color(QPalette::Button);
}

// With calls up to round 8 the start is 8 - 5 = 3, so rounds 3 to 8 fill the six rows; an empty
// auction starts at 1.
int FirstShownRound(const DealState& d)
{
    const int last = lastRound(d);
    return last <= Rows ? 1 : last - (Rows - 1);
}

void DrawAuctionGrid(const SharedState& state, QImage& picture, const DealState& d, const QColor& boxColour)
{
    const int language = state.Language;
    QPainter p(&picture);
    p.fillRect(picture.rect(), boxColour);
    p.setPen(Qt::black);
    DrawLine(0, 55, 200, 55, p);
    for (int r = 1; r <= Rows; ++r)
        DrawLine(0, 30 * r + 54, 200, 30 * r + 54, p);
    for (int x = 0; x <= 200; x += 50)
        DrawLine(x, 0, x, 245, p);

    // Header s stands over seat s + 1, the order in which the columns of d.Torg are read below.
    const char* headers[] = {"GWest", "GNorth", "GEast", "GSouth"};
    const int headerX[] = {6, 55, 105, 155};
    for (int s = 0; s < SeatCount; ++s)
        p.drawImage(headerX[s], 10, LoadTablePng(QString::fromLatin1(headers[s])));

    p.setFont(SlotFont(state, QStringLiteral("serif"),
                       ScaleFontSize(19, QStringLiteral("serif"), state.FontPercent), true));
    p.setBrush(Qt::NoBrush);
    const int first = FirstShownRound(d);
    const int suitSize = 20;
    for (int r = 1; r <= Rows; ++r) {
        const int round = first + r - 1;
        const int y = (r - 1) * 30 + 60;
        for (int s = 1; s <= SeatCount; ++s) {
            const int left = (s - 1) * 50;
            // The cell leaves out its right column and bottom row, so the lines stay.
            p.fillRect(QRect(left + 1, (r - 1) * 30 + 56, 48, 28), boxColour);
            // Keeps the index into d.Torg within the rounds that lastRound scans.
            if (round > AuctionRounds) continue;
            const CallCode call = d.Torg[s][round];
            if (call == CallCode::None) continue;
            if (!isBid(call)) {
                const QString text = call == CallCode::Double     ? QStringLiteral("K")
                                     : call == CallCode::Redouble ? QStringLiteral("R")
                                                                  : UWords::Pass[language];
                p.setPen(QColor(0, 128, 0));
                TextOutCenter(text, left, left + 50, y, p);
                continue;
            }
            const Strain strain = bidStrain(call);
            // Digit and strain share a 50 pixel cell: for seat 2, left is 50, the digit is centred
            // between 50 and 80 and the suit picture begins at 75.
            p.setPen(digitColour(strain));
            TextOutCenter(QString::number(bidLevel(call)), left, left + 30, y, p);
            if (strain == Strain::NoTrump)
                TextOutCenter(UWords::WT[language], left + 15, left + 50, y, p);
            else
                p.drawImage(left + 25, y + 2, SuitPicture(suitOf(strain), suitSize));
        }
    }
}
