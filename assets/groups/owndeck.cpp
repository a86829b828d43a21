// The program's own card pictures: deck 0 as 69 x 94 bitmaps of 16 colours and as 146 x 198 PNGs,
// its suit pictures, the seven backs of family 0 in both forms, and the table background FonG.
#include <algorithm>
#include <map>
#include <vector>

#include <QPainter>

#include "art/backpainter.h"
#include "art/facepainter.h"
#include "art/textures.h"
#include "generator/group.h"
#include "generator/pack.h"
#include "look/cardnames.h"

namespace {

// A picture in sixteen colours: the sixteen commonest colours of the picture (counted in steps
// of 16 per channel, each the mean of its bucket), every pixel then taking the nearest.
QImage toSixteenColours(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    struct Bucket
    {
        long count = 0, r = 0, g = 0, b = 0;
    };
    std::map<int, Bucket> buckets;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = row[x];
            Bucket& bucket = buckets[(qRed(c) >> 4) << 8 | (qGreen(c) >> 4) << 4 | (qBlue(c) >> 4)];
            ++bucket.count;
            bucket.r += qRed(c);
            bucket.g += qGreen(c);
            bucket.b += qBlue(c);
        }
    }
    std::vector<std::pair<long, int>> order;
    for (const auto& [key, bucket] : buckets)
        order.emplace_back(-bucket.count, key);
    std::sort(order.begin(), order.end());
    QList<QRgb> palette;
    for (std::size_t i = 0; i < order.size() && palette.size() < 16; ++i) {
        const Bucket& b = buckets[order[i].second];
        palette << qRgb(int(b.r / b.count), int(b.g / b.count), int(b.b / b.count));
    }
    return rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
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
