// The program's own card pictures: deck 0 as 69 x 94 bitmaps of 16 colours and as 146 x 198 PNGs,
// its suit pictures, the seven backs of family 0 in both forms, and the table background FonG.
#include <QPainter>

#include "art/backpainter.h"
#include "art/facepainter.h"
#include "art/textures.h"
#include "generator/group.h"
#include "generator/pack.h"
#include "shared/cardnames.h"

namespace {

// Sixteen colours chosen for cards: inks, paper, the court figures' robes and skin.
QImage toSixteenColours(const QImage& image)
{
    static const QList<QRgb> palette{
        qRgb(0, 0, 0),     qRgb(255, 255, 255), qRgb(200, 16, 32),   qRgb(120, 10, 20),
        qRgb(30, 60, 160), qRgb(20, 30, 90),    qRgb(222, 178, 40),  qRgb(150, 110, 30),
        qRgb(24, 120, 64), qRgb(192, 192, 192), qRgb(110, 110, 110), qRgb(250, 218, 190),
        qRgb(90, 55, 30),  qRgb(110, 40, 140),  qRgb(255, 250, 235), qRgb(176, 28, 40)};
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

void drawOwnDeck(PackBuilder& pack)
{
    const art::DeckStyle& style = *art::drawnDeckStyle(0);
    parallelFor(52, [&](int card) {
        const int rank = card / 4 + 1, suit = card % 4 + 1;
        pack.addBitmap(cards::faceName(0, suit, rank, false),
                       toSixteenColours(
                           art::drawFace(style, suit, rank, {cards::SmallWidth, cards::SmallHeight}, true)));
        pack.addPng(cards::faceName(0, suit, rank, true),
                    art::drawFace(style, suit, rank, {cards::WideWidth, cards::LargeHeight}, false));
    });
    for (int suit = 1; suit <= 4; ++suit) {
        // The small suit pictures are bitmaps on silver, the colour the loader makes transparent.
        QImage icon(cards::SuitIconSize, cards::SuitIconSize, QImage::Format_RGB32);
        icon.fill(QColor(192, 192, 192));
        QPainter p(&icon);
        p.drawImage(0, 0, art::drawSuitPicture(style, suit, cards::SuitIconSize));
        p.end();
        pack.addBitmap(cards::suitIconName(0, suit).toUpper(), toSixteenColours(icon));
        pack.addPng(cards::suitSymbolName(0, suit).toUpper(),
                    art::drawSuitPicture(style, suit, cards::SuitSymbolSize));
    }
}

void drawOwnBacks(PackBuilder& pack)
{
    parallelFor(7, [&](int i) {
        const int back = i + 1;
        pack.addBitmap(
            cards::backName(0, back, false, true).toUpper(),
            toSixteenColours(art::drawBack(0, back, {cards::SmallWidth, cards::SmallHeight}, true)));
        pack.addPng(cards::backName(0, back, true, true).toUpper(),
                    art::drawBack(0, back, {cards::WideWidth, cards::LargeHeight}, false));
    });
}

void drawOwnBackground(PackBuilder& pack)
{
    pack.addJpeg(cards::backgroundName(2, 0, true).toUpper(),
                 art::tintTexture(art::textureShade(2, {760, 500}), 0));
    pack.addJpeg(cards::backgroundName(2, 0, false).toUpper(),
                 art::tintTexture(art::textureShade(2, {1920, 922}), 0));
}

} // namespace

BRIDGE_ASSET_GROUP("own", drawOwnDeck)
BRIDGE_ASSET_GROUP("own", drawOwnBacks)
BRIDGE_ASSET_GROUP("own", drawOwnBackground)
