// The three card picture packs: the faces of decks 1 to 47, stored with the ellipse inverted, and
// their suit pictures. A face is drawn by the deck whose own code it carries, so the borrowed pip
// cards and aces of some decks are the pictures of the deck they borrow from.
#include <map>
#include <memory>
#include <set>

#include <QSvgRenderer>

#include "art/facepainter.h"
#include "art/svgdecks.h"
#include "generator/group.h"
#include "generator/pack.h"
#include "look/cardnames.h"
#include "look/faceellipse.h"

namespace {

struct DeckJob
{
    int deck = 0;                        // the deck whose style draws these pictures
    std::set<std::pair<int, int>> faces; // (suit, rank)
    bool suits = false;
};

void addFace(PackBuilder& pack, const QString& name, QImage face)
{
    cards::invertFaceEllipse(face);
    pack.addPng(name, face);
}

void drawJob(PackBuilder& pack, const DeckJob& job)
{
    const QString code = cards::DeckCode(job.deck);
    const QSize large(cards::faceWidth(job.deck), cards::LargeHeight);
    const QSize small(cards::SmallWidth, cards::SmallHeight);
    const art::DeckStyle* style = art::drawnDeckStyle(job.deck);
    std::unique_ptr<QSvgRenderer> svg;
    if (!style) svg = std::make_unique<QSvgRenderer>(art::svgDeckFile(job.deck));
    for (const auto& [suit, rank] : job.faces) {
        const QString stem = cards::pictureStem(suit, rank) + code;
        if (style) {
            addFace(pack, stem + QLatin1Char('B'), art::drawFace(*style, suit, rank, large, false));
            addFace(pack, stem, art::drawFace(*style, suit, rank, small, true));
        } else {
            addFace(pack, stem + QLatin1Char('B'), art::renderSvgFace(*svg, suit, rank, large, false));
            addFace(pack, stem, art::renderSvgFace(*svg, suit, rank, small, true));
        }
    }
    if (!job.suits) return;
    // Decks rendered from SVG show their suits in the program's own shapes.
    const art::DeckStyle& suitStyle = style ? *style : *art::drawnDeckStyle(0);
    for (int suit = 1; suit <= 4; ++suit) {
        pack.addPng(cards::suitIconName(job.deck, suit),
                    art::drawSuitPicture(suitStyle, suit, cards::SuitIconSize));
        pack.addPng(cards::suitSymbolName(job.deck, suit),
                    art::drawSuitPicture(suitStyle, suit, cards::SuitSymbolSize));
    }
}

void buildDeckPack(PackBuilder& pack, int firstDeck, int lastDeck)
{
    std::map<QString, int> owner; // code -> the deck of this pack that carries it as its own
    for (int deck = lastDeck; deck >= firstDeck; --deck)
        owner[cards::DeckCode(deck)] = deck;
    std::map<int, DeckJob> jobs;
    for (int deck = firstDeck; deck <= lastDeck; ++deck) {
        for (int rank = 1; rank <= 13; ++rank)
            for (int suit = 1; suit <= 4; ++suit) {
                DeckJob& job = jobs[owner.at(cards::faceCode(deck, rank))];
                job.deck = owner.at(cards::faceCode(deck, rank));
                job.faces.insert({suit, rank});
            }
        DeckJob& suitJob = jobs[owner.at(cards::SuitCode(deck))];
        suitJob.deck = owner.at(cards::SuitCode(deck));
        suitJob.suits = true;
    }
    std::vector<DeckJob> list;
    for (auto& [deck, job] : jobs)
        list.push_back(job);
    parallelFor(int(list.size()), [&](int i) { drawJob(pack, list[i]); });
}

void drawCardsA(PackBuilder& pack)
{
    buildDeckPack(pack, 1, 31);
}
void drawCardsB(PackBuilder& pack)
{
    buildDeckPack(pack, 32, 39);
}
void drawCardsC(PackBuilder& pack)
{
    buildDeckPack(pack, 40, 47);
}

} // namespace

BRIDGE_ASSET_GROUP("QorCards06A.dll", drawCardsA)
BRIDGE_ASSET_GROUP("QorCards06B.dll", drawCardsB)
BRIDGE_ASSET_GROUP("QorCards06C.dll", drawCardsC)
