/*
 * Checks that loading a deck fills the shared picture set with the right faces, suit icons and
 * backs, and that the program's own pictures step in when a pack or a picture is missing. A test
 * sets fields of the shared state, calls LoadDeck through the fixture, and then reads the picture
 * set, the same state and the collected notices, because the load writes its fallbacks back into
 * the state. Changes to the pack files therefore have to come before the load. The expected faces
 * are drawn afresh by the generator or read straight from the program's own pack.
 */
#include "look/cardload.h"

#include <QDate>
#include <QSvgRenderer>
#include <set>

#include "art/facepainter.h"
#include "art/svgdecks.h"
#include "generator/pack.h"
#include "look/cardnames.h"
#include "look/graphics.h"
#include "look/pictures.h"
#include "picturefixture.h"
#include "platform/resourcepack.h"

using platform::ResourceKind;
using platform::ResourcePack;

namespace {

// The face the generator draws for a card of a deck, before the pack stores it inverted.
QImage drawnFace(int deck, int suit, int rank, bool png)
{
    // PNG faces take their width from the deck, because narrow decks have narrower large pictures;
    // the bitmap form has one size for all decks.
    const QSize size = png ? QSize(cards::faceWidth(deck), cards::LargeHeight)
                           : QSize(cards::SmallWidth, cards::SmallHeight);
    // A null style means that the deck is not one of the drawn ones, so its faces come from an SVG
    // file instead.
    if (const art::DeckStyle* style = art::drawnDeckStyle(deck))
        return art::drawFace(*style, suit, rank, size, !png);
    QSvgRenderer svg(art::svgDeckFile(deck));
    return art::renderSvgFace(svg, suit, rank, size, !png);
}

bool samePixels(const QImage& a, const QImage& b)
{
    // QImage equality also compares the pixel format, so both sides are brought to ARGB32 first;
    // otherwise equal pictures stored as RGB32 and ARGB32 would count as different.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

class CardLoad : public PictureTest
{
  protected:
    // Mode 1 loads the bitmap form and mode 2 the PNG form. LoadDeck may change the state it is
    // given, so after this call DeckIndex and BackFamily hold what was really loaded, not what was
    // asked for.
    void loadDeck(int deck, int mode, int family = 0)
    {
        state.DeckIndex = std::uint8_t(deck);
        state.CardPictureMode = std::uint8_t(mode);
        state.BackFamily = std::uint8_t(family);
        result = LoadDeck(state);
    }
    // What the latest loadDeck returned; a second load in the same test overwrites it.
    bool result = false;
};

const QString OwnFaceNames[] = {QStringLiteral("CH02"), QStringLiteral("PI5A")};

} // namespace

TEST_F(CardLoad, LibraryFacesComeBackAsTheGeneratorDrewThem)
{
    // (deck, suit, rank): drawn styles and SVG decks, pips, courts and aces, both packs' sizes.
    const int cases[][3] = {{5, 1, 1},  {6, 1, 12},  {6, 1, 13}, {8, 4, 13}, {12, 1, 11},
                            {33, 2, 9}, {36, 3, 10}, {42, 4, 5}, {45, 1, 12}};
    for (const auto& c : cases)
        for (const int mode : {1, 2}) {
            // Both modes are loaded one after the other for the same card, so the small and the
            // large form are checked against their own drawing.
            loadDeck(c[0], mode);
            ASSERT_TRUE(result) << c[0];
            const TStr2 card = CardCodeOf(c[1], c[2]);
            // The picture is drawn by the deck whose code the face carries (borrowed pips and aces).
            int owner = c[0];
            // Finds the first deck from 1 up whose own code equals the code on this face and which
            // lives in the same library. If none matches, the owner stays the deck of the case
            // itself. Without this step a borrowed pip card would be compared with a drawing in
            // the wrong style.
            for (int d = 1; d < cards::DeckCount; ++d)
                if (cards::DeckCode(d) == cards::faceCode(c[0], c[2]) &&
                    cards::deckLibrary(d) == cards::deckLibrary(c[0])) {
                    owner = d;
                    break;
                }
            const QImage loaded = mode == 1 ? GetCardBitmap(card) : GetCardPng(card);
            EXPECT_TRUE(samePixels(loaded, drawnFace(owner, c[1], c[2], mode != 1)))
                << "deck " << c[0] << " card " << card.text().toStdString() << " mode " << mode;
        }
    EXPECT_TRUE(notices.isEmpty());
}

// Deck 0 needs no card pack. Suit 1, rank 1 is stored as CH02 in the bitmap form, and the PNG form
// of a face adds a B to the name, as in PI5AB.
TEST_F(CardLoad, DeckZeroReadsTheProgramsOwnBitmapsOrPngs)
{
    loadDeck(0, 1);
    EXPECT_TRUE(result);
    EXPECT_EQ(GetCardBitmap(CardCodeOf(1, 1)).size(), QSize(69, 94));
    EXPECT_TRUE(samePixels(GetCardBitmap(CardCodeOf(1, 1)),
                           ResourcePack::own().readImage(ResourceKind::Bitmap, QStringLiteral("CH02"))));
    EXPECT_EQ(pictures().SuitIcons[0].size(), QSize(20, 20));
    EXPECT_EQ(qAlpha(pictures().SuitIcons[0].pixel(0, 0)), 0); // silver became transparent
    EXPECT_EQ(pictures().SuitSymbols[3].size(), QSize(40, 40));
    loadDeck(0, 2);
    EXPECT_TRUE(samePixels(GetCardPng(TStr2::fromText(u"Тп")),
                           ResourcePack::own().readImage(ResourceKind::Png, QStringLiteral("PI5AB"))));
    // The face-down code is not a card of the deck, so asking for its face gives a null picture.
    EXPECT_TRUE(GetCardPng(FaceDownCode()).isNull());
    EXPECT_TRUE(state.WideDeck);
}

// Wide decks have no shift, and a narrow deck is shifted by 5 except in size mode 1, where it also
// gets the wide width of 71. The wide widths at scales 1.3 and 1.7 agree with 71 times the scale,
// rounded: 92.3 gives 92 and 120.7 gives 121. In mode 5 the widths are 146 and 126, those of the
// large pictures themselves.
TEST_F(CardLoad, GeometryFollowsTheDeckAndTheWindowScale)
{
    struct Case
    {
        int deck, sizeMode;
        double scale;
        bool wide;
        int width, shift;
    };
    const Case cases[] = {{0, 1, 1.0, true, 71, 0},   {28, 1, 1.0, false, 71, 0}, {28, 3, 1.3, false, 79, 5},
                          {5, 3, 1.3, true, 92, 0},   {40, 5, 2.0, true, 146, 0}, {41, 5, 2.0, false, 126, 5},
                          {45, 4, 1.7, true, 121, 0}, {46, 2, 1.5, false, 92, 5}};
    for (const Case& c : cases) {
        // The size mode and scale must be in the state before the load, since the card width and
        // shift are worked out there.
        state.WindowSizeMode = std::uint8_t(c.sizeMode);
        state.WindowScale = c.scale;
        loadDeck(c.deck, 2);
        EXPECT_EQ(state.WideDeck, c.wide) << c.deck;
        EXPECT_EQ(state.CardWidth, c.width) << c.deck;
        EXPECT_EQ(state.NarrowDeckShift, c.shift) << c.deck;
    }
}

TEST_F(CardLoad, BacksOfTheFamilyInEveryForm)
{
    loadDeck(0, 1, 0);
    // Backs are counted from 1. Family 0 has seven of them, so slot 8 has to stay null.
    EXPECT_EQ(pictures().BackBitmaps[1].size(), QSize(69, 94));
    EXPECT_TRUE(pictures().BackBitmaps[8].isNull());
    loadDeck(28, 2, 0); // a narrow deck takes the narrow default backs from the pack
    EXPECT_EQ(pictures().BackPictures[7].size(), QSize(126, 198));
    // Family 9 is one of the families with ten backs, so slots 8 to 10 must be filled here as
    // well.
    loadDeck(3, 2, 9);
    for (int back = 1; back <= 10; ++back)
        EXPECT_EQ(pictures().BackPictures[std::size_t(back)].size(), QSize(146, 198)) << back;
    loadDeck(3, 1, 12);
    EXPECT_EQ(pictures().BackBitmaps[7].size(), QSize(69, 94));
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(CardLoad, WithEveryPackRemovedDeckZeroBacksZeroAndFonGAfterOneNoticeEach)
{
    removeEveryPack();
    state.BackgroundStyle = 5;
    state.BackgroundColour = 2;
    state.InterfaceLook = 1;
    state.TableLook = 1;
    state.SkinnedDialogs = true;
    state.WindowSizeMode = 1;
    // Deck 17 and family 4 come from two different packs, so this one load has to report two
    // missing files.
    loadDeck(17, 2, 4);
    EXPECT_FALSE(result);
    EXPECT_EQ(state.DeckIndex, 0);
    EXPECT_EQ(state.BackFamily, 0);
    EXPECT_FALSE(LoadGraphics(state, true));
    // The order shows the path of the fallback: faces, then backs, then the backdrop of the chosen
    // look. Once that look is dropped, the background style counts again and its own pack is found
    // missing too.
    EXPECT_EQ(notices, QStringList({QStringLiteral("Can`t find the file QorCards06A.dll"),
                                    QStringLiteral("Can`t find the file QorCards06B.dll"),
                                    QStringLiteral("Can`t find the file QorCGraph1.dll"),
                                    QStringLiteral("Can`t find the file QorBackG03.dll")}));
    for (int i = 0; i < CardCount; ++i)
        EXPECT_FALSE(pictures().FacePictures[std::size_t(i)].isNull()) << i;
    EXPECT_TRUE(samePixels(GetCardPng(CardCodeOf(1, 1)),
                           ResourcePack::own().readImage(ResourceKind::Png, QStringLiteral("CH02B"))));
    // The program's own backs are the seven wide ones, which fit the faces of deck 0.
    for (int back = 1; back <= 7; ++back)
        EXPECT_EQ(pictures().BackPictures[std::size_t(back)].size(), QSize(146, 198));
    EXPECT_EQ(state.InterfaceLook, 0);
    EXPECT_EQ(state.TableLook, 0);
    EXPECT_FALSE(state.SkinnedDialogs);
    // Style 5 with colour 2 has become style 2 with colour 0, the one background that needs no
    // pack.
    EXPECT_EQ(state.BackgroundStyle, 2);
    EXPECT_EQ(state.BackgroundColour, 0);
    EXPECT_EQ(pictures().TableBackground.size(), QSize(760, 500));
}

// The faces of deck 28 can be loaded, but its narrow backs cannot, and the program's own backs are
// 146 wide. Keeping the narrow faces would put two card widths on the table, so the whole deck
// changes to deck 0.
TEST_F(CardLoad, ANarrowDeckWithoutTheBackPackFallsBackToTheWideDeckZero)
{
    keepOnlyPacks({QStringLiteral("QorCards06A.dll")});
    loadDeck(28, 2, 0);
    EXPECT_TRUE(result); // the deck's own pack was there
    EXPECT_EQ(notices, QStringList{QStringLiteral("Can`t find the file QorCards06B.dll")});
    EXPECT_EQ(state.DeckIndex, 0);
    EXPECT_TRUE(state.WideDeck);
    EXPECT_EQ(pictures().BackPictures[1].size(), QSize(146, 198));
    // The faces were loaded again after the backs failed; a narrow face would be 126 wide.
    EXPECT_EQ(pictures().FacePictures[0].size(), QSize(146, 198));
}

TEST_F(CardLoad, APackFoundOnlyInTheParentFolderIsUsed)
{
    removeEveryPack();
    const QString parent = QString::fromLocal8Bit(qgetenv("BRIDGE_HOME")) + QStringLiteral("/../");
    // QFile::copy does not overwrite, so this stops the test if the parent folder already holds a
    // file of that name.
    ASSERT_TRUE(QFile::copy(buildData + QStringLiteral("QorCards06C.dll"),
                            parent + QStringLiteral("QorCards06C.dll")));
    // Deck 40 is wide, so unlike deck 28 it keeps its number with family 0 although the pack with
    // the backs is gone.
    loadDeck(40, 1);
    EXPECT_TRUE(result);
    EXPECT_EQ(state.DeckIndex, 40);
}

TEST_F(CardLoad, APackWithoutSomePicturesShowsTheProgramsOwnInTheirPlace)
{
    // A pack of deck 1 that holds only the two of hearts.
    keepOnlyPacks({QStringLiteral("QorCards06B.dll")});
    // The full pack is opened from the build folder, because the line above has just removed it
    // from the test's data folder.
    const std::unique_ptr<ResourcePack> full =
        ResourcePack::openPath(buildData + QStringLiteral("QorCards06A.dll"));
    ASSERT_TRUE(full);
    PackBuilder partial;
    partial.add(ResourceKind::Png, QStringLiteral("Ch02MedB"),
                *full->read(ResourceKind::Png, QStringLiteral("Ch02MedB")));
    QTemporaryDir work;
    QString error;
    // The small pack is written under the real pack's name, so LoadDeck opens it as the library of
    // deck 1.
    ASSERT_TRUE(partial.write(QStringLiteral(BRIDGE_RCC), work.path(),
                              dataDir() + QStringLiteral("QorCards06A.dll"), &error));
    loadDeck(1, 2);
    EXPECT_TRUE(result);
    // A picture missing inside a pack that opens is replaced silently; a notice is for a missing
    // file.
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(samePixels(GetCardPng(CardCodeOf(1, 1)), drawnFace(1, 1, 1, true)));
    EXPECT_TRUE(samePixels(GetCardPng(CardCodeOf(1, 2)),
                           ResourcePack::own().readImage(ResourceKind::Png, QStringLiteral("CH03B"))));
    // The small pack holds no suit icons or symbols, so these must have been filled from the
    // program's own.
    for (int suit = 0; suit < SuitCount; ++suit) {
        EXPECT_FALSE(pictures().SuitIcons[std::size_t(suit)].isNull());
        EXPECT_FALSE(pictures().SuitSymbols[std::size_t(suit)].isNull());
    }
}

// Families 0 and 12 give a fixed back, by weekday or 7, while families 8 to 11 draw one from 1 to
// 10. Weekdays count from Monday as 1, so Thursday gives 4 and Sunday 7.
TEST_F(CardLoad, BackOfDayByWeekdayAlwaysOneAndTheTenBackFamilies)
{
    const QDate sunday(2026, 12, 27), monday(2026, 12, 28), thursday(2026, 12, 31);
    BackRandom random(42);
    state.BackFamily = 0;
    state.AlwaysSameBack = false;
    ChooseBackOfDay(state, sunday, random);
    EXPECT_EQ(state.BackOfDay, 7);
    ChooseBackOfDay(state, monday, random);
    EXPECT_EQ(state.BackOfDay, 1);
    ChooseBackOfDay(state, thursday, random);
    EXPECT_EQ(state.BackOfDay, 4);
    // The same Monday that gave back 1 now gives 7, so the setting overrides the weekday.
    state.AlwaysSameBack = true;
    ChooseBackOfDay(state, monday, random);
    EXPECT_EQ(state.BackOfDay, 7);
    for (const int family : {8, 9, 10, 11}) {
        state.BackFamily = std::uint8_t(family);
        std::set<int> seen;
        // AlwaysSameBack is still on, yet these families draw at random. With ten equally likely
        // backs, the chance that 200 draws miss one is about 10 * 0.9^200, less than one in a
        // hundred million.
        for (int deal = 0; deal < 200; ++deal) {
            ChooseBackOfDay(state, monday, random);
            ASSERT_GE(state.BackOfDay, 1);
            ASSERT_LE(state.BackOfDay, 10);
            seen.insert(state.BackOfDay);
        }
        EXPECT_EQ(seen.size(), 10u) << family; // every back of the family turns up
    }
    state.BackFamily = 12;
    ChooseBackOfDay(state, sunday, random);
    EXPECT_EQ(state.BackOfDay, 7);
}

TEST_F(CardLoad, DeckTwentySixClearsTheGreyAroundItsDiamondsIcon)
{
    // A diamonds icon on C3C3C3 that touches the top-left corner, with a grey island inside a
    // red ring: only the area that touches the corner becomes transparent.
    QImage icon(20, 20, QImage::Format_ARGB32);
    icon.fill(qRgb(0xC3, 0xC3, 0xC3));
    // The red ring runs along rows and columns 6 and 13 and closes off the grey inside, so a fill
    // that starts at the corner cannot reach pixel (9, 9).
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x)
            icon.setPixel(
                x, y, (x == 6 || x == 13 || y == 6 || y == 13) ? qRgb(200, 0, 0) : qRgb(0xC3, 0xC3, 0xC3));
    keepOnlyPacks({QStringLiteral("QorCards06B.dll")});
    PackBuilder pack;
    // The same picture is stored for diamonds and for hearts, so a difference after loading can
    // come only from how the loader treats the suit.
    pack.addPng(QStringLiteral("BubiEpi"), icon);
    pack.addPng(QStringLiteral("CherEpi"), icon);
    QTemporaryDir work;
    QString error;
    ASSERT_TRUE(pack.write(QStringLiteral(BRIDGE_RCC), work.path(),
                           dataDir() + QStringLiteral("QorCards06A.dll"), &error));
    loadDeck(26, 1);
    const QImage diamonds = pictures().SuitIcons[1];
    EXPECT_EQ(qAlpha(diamonds.pixel(0, 0)), 0);
    // The opposite corner is joined to the top-left one by grey around the ring, so it is cleared
    // too.
    EXPECT_EQ(qAlpha(diamonds.pixel(19, 19)), 0);
    // qRgb gives full alpha, so this checks that the island is still opaque as well as grey.
    EXPECT_EQ(diamonds.pixel(9, 9), qRgb(0xC3, 0xC3, 0xC3));
    EXPECT_EQ(diamonds.pixel(6, 6), qRgb(200, 0, 0));
    // The hearts icon of the same deck keeps its grey.
    EXPECT_EQ(pictures().SuitIcons[0].pixel(0, 0), qRgb(0xC3, 0xC3, 0xC3));
}
