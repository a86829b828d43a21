/*
 * Checks the resizing of pictures and the loaders that fetch a PNG, JPEG or GIF by name from the
 * program or from a named pack. Resizing works in place and reports a refusal through its result
 * and an error text. The loaders write to the caller's picture only on success, so a caller can
 * keep what it has when a pack or name is missing.
 */
#include "look/piclib.h"

#include <QMovie>

#include "picturefixture.h"
#include "platform/resourcepack.h"

// Column 1 lies a quarter of the way between the source pixels, so red is 0 * 3/4 + 100 * 1/4 = 25
// and alpha 255 * 3/4 = 191.25, stored as 191. The last column stops at three quarters, so red
// ends at 75 and does not reach 100. Row 1, column 1 blends 25 and 160 to 58.75, stored as 59.
TEST(ResizePng, TwoByTwoToFourByFourBlendsAsComputedByHand)
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 10, 0, 255));
    // This pixel is fully transparent, yet its red still counts in the blend: the channels are
    // mixed separately, not weighted by alpha.
    picture.setPixel(1, 0, qRgba(100, 10, 0, 0));
    picture.setPixel(0, 1, qRgba(200, 10, 0, 255));
    picture.setPixel(1, 1, qRgba(40, 10, 0, 255));
    QString error;
    ASSERT_TRUE(ResizePng(picture, 4, 4, &error));
    ASSERT_EQ(picture.size(), QSize(4, 4));
    // sx = x (w - 1) / 4: fractions 0, 1/4, 1/2, 3/4; halves round to even.
    const int red[4][4] = {{0, 25, 50, 75}, {50, 59, 68, 76}, {100, 92, 85, 78}, {150, 126, 102, 79}};
    const int alpha[4][4] = {
        {255, 191, 128, 64}, {255, 207, 159, 112}, {255, 223, 191, 159}, {255, 239, 223, 207}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(qRed(picture.pixel(x, y)), red[y][x]) << x << "," << y;
            EXPECT_EQ(qGreen(picture.pixel(x, y)), 10);
            EXPECT_EQ(qAlpha(picture.pixel(x, y)), alpha[y][x]) << x << "," << y;
        }
}

// The format stays without an alpha channel, and one flat colour must come out unchanged up to the
// last pixel.
TEST(ResizePng, RgbWithoutAlphaStaysOpaque)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(ResizePng(picture, 7, 5));
    EXPECT_EQ(picture.size(), QSize(7, 5));
    EXPECT_FALSE(picture.hasAlphaChannel());
    EXPECT_EQ(picture.pixel(6, 4), qRgb(10, 20, 30));
}

// Blending needs two neighbouring pixels in both directions, so a target or a source thinner than
// 2 is left alone. This counts as success, so a caller cannot take a true result as proof of the
// new size.
TEST(ResizePng, UnderTwoPixelsNothingHappens)
{
    for (const QSize target : {QSize(4, 1), QSize(1, 4), QSize(0, 0)}) {
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.fill(qRgba(1, 2, 3, 4));
        const QImage before = picture;
        EXPECT_TRUE(ResizePng(picture, target.width(), target.height()));
        EXPECT_EQ(picture, before);
    }
    QImage thin(1, 5, QImage::Format_ARGB32);
    thin.fill(Qt::red);
    EXPECT_TRUE(ResizePng(thin, 4, 4));
    EXPECT_EQ(thin.size(), QSize(1, 5));
}

// A palette picture stores indexes, not colours, so there is nothing to blend; it is refused and
// keeps its size.
TEST(ResizePng, PalettePictureIsRefusedWithTheError)
{
    QImage palette(4, 4, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    palette.fill(1);
    QString error;
    EXPECT_FALSE(ResizePng(palette, 8, 8, &error));
    EXPECT_EQ(error, QStringLiteral("Only COLOR_RGBALPHA and COLOR_RGB formats are supported"));
    EXPECT_EQ(palette.size(), QSize(4, 4));
}

// These tests need the pack files and the notices of the fixture, which the resizing tests above
// do without.
class PictureLibrary : public PictureTest
{
};

TEST_F(PictureLibrary, AnEmptyLibraryNameLoadsFromTheProgram)
{
    QImage picture;
    EXPECT_TRUE(LoadPngFromLib(QStringLiteral("GFree"), QString(), picture));
    EXPECT_EQ(picture.size(), QSize(10, 10));
    QImage fong;
    // The resource is spelled FonG elsewhere, so the name is found regardless of case.
    EXPECT_TRUE(LoadJpegFromLib(QStringLiteral("fong"), QString(), fong));
    EXPECT_EQ(fong.size(), QSize(760, 500));
}

TEST_F(PictureLibrary, PicturesFromANamedPack)
{
    QImage picture;
    EXPECT_TRUE(LoadPngFromLib(QStringLiteral("Ch02MedB"), QStringLiteral("QorCards06A.dll"), picture));
    EXPECT_EQ(picture.size(), QSize(146, 198));
    QImage backdrop;
    EXPECT_TRUE(LoadJpegFromLib(QStringLiteral("BGLilu"), QStringLiteral("QorCGraph1.dll"), backdrop));
    EXPECT_FALSE(backdrop.isNull());
}

TEST_F(PictureLibrary, AMissingPackOrPictureLeavesThePictureUnchanged)
{
    // The green picture acts as a marker: after four failed loads in different ways it has to be
    // the same.
    QImage picture(3, 3, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    const QImage before = picture;
    EXPECT_FALSE(LoadPngFromLib(QStringLiteral("NoSuchPicture"), QStringLiteral("QorCards06A.dll"), picture));
    // The name exists in this pack, but as a PNG, so the JPEG loader must not find it.
    EXPECT_FALSE(LoadJpegFromLib(QStringLiteral("Ch02MedB"), QStringLiteral("QorCards06A.dll"), picture));
    removeEveryPack();
    EXPECT_FALSE(LoadPngFromLib(QStringLiteral("Ch02MedB"), QStringLiteral("QorCards06A.dll"), picture));
    QMovie movie;
    EXPECT_FALSE(LoadGifFromLib(QStringLiteral("Anything"), QStringLiteral("QorCGraph1.dll"), movie));
    EXPECT_EQ(picture, before);
    EXPECT_TRUE(notices.isEmpty()); // the callers report a missing pack, the loaders do not
}

// This loader takes a pack that is already open, so the caller opens it and must keep it alive
// during the call.
TEST_F(PictureLibrary, LoadJpegResourceReadsFromAnOpenPack)
{
    const auto pack = platform::ResourcePack::open(QStringLiteral("QorBackG03.dll"));
    ASSERT_TRUE(pack);
    QImage picture;
    EXPECT_TRUE(LoadJpegResource(*pack, QStringLiteral("FON10FI"), picture));
    EXPECT_EQ(picture.size(), QSize(760, 500));
}
