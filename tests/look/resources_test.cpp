// Every picture name that the loaders build exists in the pack it is looked for in.
#include <memory>

#include <gtest/gtest.h>

#include "look/cardnames.h"
#include "platform/resourcepack.h"

using platform::ResourceKind;
using platform::ResourcePack;

namespace {

// Shared helpers for the walks below. expectPicture counts a lookup, fetches the pack through
// pack() and checks the decoded picture. Opened packs stay in m_packs for the length of one test,
// because gtest builds a new fixture for each test.
class PackWalk : public ::testing::Test
{
  protected:
    const ResourcePack& pack(const QString& fileName)
    {
        // An empty name stands for the program's own resources, which are not kept in m_packs.
        if (fileName.isEmpty()) return ResourcePack::own();
        auto& slot = m_packs[fileName];
        // A pack is opened at its first request and reused after that. A slot left null by a
        // failed open is tried again at the next request, so each lookup in a missing pack reports
        // its own failure.
        if (!slot) slot = ResourcePack::open(fileName);
        // ADD_FAILURE because the ASSERT macros cannot be used in a function that returns a value.
        // The test is marked as failed and goes on with the own pack, so the reference returned is
        // valid.
        if (!slot) ADD_FAILURE() << "no pack " << fileName.toStdString();
        return slot ? *slot : ResourcePack::own();
    }

    // Checks that the picture exists and decodes, at the size given when there is one.
    void expectPicture(const QString& fileName, ResourceKind kind, const QString& name, QSize size = {})
    {
        // Counted before the check, so that the total in the faces test gives the lookups made,
        // not the pictures found.
        ++checked;
        const QImage image = pack(fileName).readImage(kind, name);
        // ASSERT leaves only this helper, not the calling test. The loops go on, and one run lists
        // all the missing pictures.
        ASSERT_FALSE(image.isNull()) << (fileName.isEmpty() ? "own" : fileName.toStdString()) << ": "
                                     << name.toStdString();
        // A default QSize is -1 x -1 and so not valid, which is how a caller leaves the size open.
        if (size.isValid()) {
            EXPECT_EQ(image.size(), size) << name.toStdString();
        }
    }

    int checked = 0;

  private:
    std::map<QString, std::unique_ptr<ResourcePack>> m_packs;
};

} // namespace

TEST_F(PackWalk, FacesOfEveryDeckInBothModesAndTheirSuitPictures)
{
    for (int deck = 0; deck < cards::DeckCount; ++deck) {
        const QString library = cards::deckLibrary(deck);
        const QSize large(cards::faceWidth(deck), cards::LargeHeight);
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = 1; rank <= 13; ++rank) {
                // Only the small faces of deck 0 are bitmaps; its large faces, and both forms in
                // the other decks, are PNG.
                expectPicture(library, deck == 0 ? ResourceKind::Bitmap : ResourceKind::Png,
                              cards::faceName(deck, suit, rank, false),
                              {cards::SmallWidth, cards::SmallHeight});
                expectPicture(library, ResourceKind::Png, cards::faceName(deck, suit, rank, true), large);
            }
            // The suit pictures have a fixed size in deck 0 only. For the other decks the empty
            // QSize limits the check to existence and decoding.
            expectPicture(library, deck == 0 ? ResourceKind::Bitmap : ResourceKind::Png,
                          cards::suitIconName(deck, suit), deck == 0 ? QSize(20, 20) : QSize());
            expectPicture(library, ResourceKind::Png, cards::suitSymbolName(deck, suit),
                          deck == 0 ? QSize(40, 40) : QSize());
        }
    }
    // 13 ranks in two modes give 26 faces a suit, plus two suit pictures: 48 * 4 * 28 = 5376. The
    // literal 48 also makes the test fail when DeckCount changes, so both have to be changed
    // together.
    EXPECT_EQ(checked, 48 * 4 * (26 + 2));
}

TEST_F(PackWalk, BacksOfEveryFamilyInEveryForm)
{
    for (int family = 0; family < cards::BackFamilyCount; ++family)
        for (int back = 1; back <= cards::backCount(family); ++back) {
            for (const bool wide : {true, false}) {
                // For the small form backIsOwn decides both the pack and the format: own backs are
                // bitmaps, those of the library PNG. For the large form below it decides the pack
                // alone.
                const bool ownBitmap = cards::backIsOwn(family, false, wide);
                expectPicture(ownBitmap ? QString() : QLatin1String(cards::BackLibrary),
                              ownBitmap ? ResourceKind::Bitmap : ResourceKind::Png,
                              cards::backName(family, back, false, wide),
                              {cards::SmallWidth, cards::SmallHeight});
                const bool ownPng = cards::backIsOwn(family, true, wide);
                expectPicture(ownPng ? QString() : QLatin1String(cards::BackLibrary), ResourceKind::Png,
                              cards::backName(family, back, true, wide),
                              {wide ? cards::WideWidth : cards::NarrowWidth, cards::LargeHeight});
            }
        }
}

TEST_F(PackWalk, BackgroundsOfEveryStyleColourAndSize)
{
    for (int style = 1; style <= cards::BackgroundStyleCount; ++style)
        for (int colour = 0; colour < cards::BackgroundColourCount; ++colour)
            for (const bool base : {true, false}) {
                // Just one combination, style 2 with colour 0, comes from the own resources, in
                // both of its sizes.
                const bool own = style == 2 && colour == 0;
                expectPicture(own ? QString() : QLatin1String(cards::BackgroundLibrary), ResourceKind::Jpeg,
                              cards::backgroundName(style, colour, base),
                              base ? QSize(760, 500) : QSize(1920, 922));
            }
}

TEST_F(PackWalk, InterfacePicturesAndTheBlankPicture)
{
    expectPicture(QLatin1String(cards::GraphicsLibrary), ResourceKind::Jpeg, QStringLiteral("BGLilu"));
    expectPicture(QString(), ResourceKind::Png, QStringLiteral("GFree"), {10, 10});
}

TEST_F(PackWalk, LibraryFacesAreStoredWithTheEllipseInverted)
{
    // In the middle of a face the pack holds the complement of what the card shows there: the
    // ten of diamonds of deck 8 has white paper between its pips, stored as black.
    const QImage stored = pack(QStringLiteral("QorCards06A.dll"))
                              .readImage(ResourceKind::Png, cards::faceName(8, 2, 9, true))
                              .convertToFormat(QImage::Format_ARGB32);
    // Checked after the conversion, since converting a null image gives a null image again.
    ASSERT_FALSE(stored.isNull());
    const QRgb corner = stored.pixel(3, stored.height() / 2); // outside the ellipse
    EXPECT_GT(qGray(corner), 200);
    // One dark pixel in these 18 rows of the middle column is enough; a face stored as it is shown
    // would have white paper there.
    int dark = 0;
    for (int y = 90; y < 108; ++y)
        dark += qGray(stored.pixel(stored.width() / 2, y)) < 60;
    EXPECT_GT(dark, 0);
}
