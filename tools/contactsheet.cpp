// Writes a contact sheet of the card pictures in the packs: the ace of spades, queen of hearts and
// ten of diamonds of every deck, then every back of every family, as one PNG.
//   bridge-contactsheet <output.png>
// Packs are found as the program finds them (BRIDGE_DATA_DIR, ProgramDir, its parent).
#include <cstdio>
#include <memory>

#include <QGuiApplication>
#include <QPainter>

#include "look/cardnames.h"
#include "look/faceellipse.h"
#include "platform/resourcepack.h"

namespace {

using platform::ResourceKind;
using platform::ResourcePack;

// Deck 0 comes from the program's own pack, the others from a library for each deck. A pack that
// does not open or a picture that cannot be read gives a null image, which main counts as missing.
QImage face(int deck, int suit, int rank)
{
    if (deck == 0)
        return ResourcePack::own().readImage(ResourceKind::Png, cards::faceName(0, suit, rank, true));
    const auto pack = ResourcePack::open(cards::deckLibrary(deck));
    if (!pack) return {};
    QImage image = pack->readImage(ResourceKind::Png, cards::faceName(deck, suit, rank, true));
    // Applied to the decks from libraries; the pictures of deck 0 are returned as read.
    if (!image.isNull()) cards::invertFaceEllipse(image);
    return image;
}

// backIsOwn decides between the program's own pack and the one library that holds the other backs.
// As with face, a failure comes back as a null image.
QImage back(int family, int number, bool wide)
{
    if (cards::backIsOwn(family, true, wide))
        return ResourcePack::own().readImage(ResourceKind::Png, cards::backName(family, number, true, wide));
    const auto pack = ResourcePack::open(QLatin1String(cards::BackLibrary));
    return pack ? pack->readImage(ResourceKind::Png, cards::backName(family, number, true, wide)) : QImage();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts are used and text is drawn, so it comes before
    // everything else.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bridge-contactsheet <output.png>\n");
        return 2;
    }
    // A deck takes 3 * 150 + 3 * 6 = 468 pixels across, the gaps being gathered at the right of
    // its three cards.
    constexpr int CellW = 150, CellH = 202, Gap = 6;
    constexpr int DecksPerRow = 8, CardsPerDeck = 3;
    // Rounded up, so that a last row that is not full still gets its space: 9 decks would take (9
    // + 7) / 8 = 2 rows.
    const int deckRows = (cards::DeckCount + DecksPerRow - 1) / DecksPerRow;
    const int width = DecksPerRow * (CardsPerDeck * CellW + Gap * 3);
    // Each row has 24 pixels more than a cell for its caption. Of the last 40, 20 separate the
    // backs from the decks and 20 stay free at the bottom.
    const int height = deckRows * (CellH + 24) + cards::BackFamilyCount * (CellH + 24) + 40;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(40, 90, 50));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    p.setFont(font);
    // Pairs of suit and rank in the order of the cards named at the top: rank 13 is the ace, 11
    // the queen and 9 the ten.
    const int cardsToShow[CardsPerDeck][2] = {{4, 13}, {1, 11}, {2, 9}};
    int missing = 0;
    for (int deck = 0; deck < cards::DeckCount; ++deck) {
        // Deck 9 falls in column 1 of row 1, at x 468 and y 226.
        const int x0 = (deck % DecksPerRow) * (CardsPerDeck * CellW + Gap * 3);
        const int y0 = (deck / DecksPerRow) * (CellH + 24);
        p.drawText(x0 + 4, y0 + 16, QStringLiteral("%1 %2").arg(deck).arg(cards::DeckCode(deck)));
        for (int i = 0; i < CardsPerDeck; ++i) {
            const QImage image = face(deck, cardsToShow[i][0], cardsToShow[i][1]);
            // A null image adds one; drawing it does nothing, so its place on the sheet shows the
            // background.
            missing += image.isNull();
            p.drawImage(x0 + i * CellW, y0 + 20, image);
        }
    }
    const int backsTop = deckRows * (CellH + 24) + 20;
    for (int family = 0; family < cards::BackFamilyCount; ++family) {
        const int y0 = backsTop + family * (CellH + 24);
        p.drawText(4, y0 + 16, QStringLiteral("backs %1 %2").arg(family).arg(cards::BackFamilyCode(family)));
        // Backs are numbered from 1, so the column is n - 1. They stay on one row per family, and
        // the part beyond the sheet's width is clipped.
        for (int n = 1; n <= cards::backCount(family); ++n) {
            const QImage image = back(family, n, true);
            missing += image.isNull();
            p.drawImage((n - 1) * CellW + 4, y0 + 20, image);
        }
    }
    // The painter has to finish with the sheet before it is saved.
    p.end();
    // Qt picks the format from the suffix of the file name, so a name without a known suffix ends
    // here too.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d pictures missing\n", argv[1], missing);
    // The sheet is written even when pictures are missing, but the exit status is then 1.
    return missing == 0 ? 0 : 1;
}
