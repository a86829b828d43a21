/*
 * Loads a deck in one of the picture modes, draws cards and backs on a blank image and compares
 * single pixels with the loaded pictures. Mode 1 puts a bitmap in a one pixel frame, while modes 0
 * and 2 draw a PNG with transparent corners and no frame. The last tests call the scaling and the
 * recolouring directly, with small pictures made on the spot.
 */
#include "look/carddraw.h"

#include <QPainter>

#include "look/cardload.h"
#include "look/pictures.h"
#include "picturefixture.h"

namespace {

// In the QRgb form that QImage::pixel returns, with full alpha, so they compare directly.
const QRgb White = qRgb(255, 255, 255), Black = qRgb(0, 0, 0);

// Fixes the deck, the back family and the back of the day, so that a test can name the very
// picture it expects, such as back 3.
class CardDraw : public PictureTest
{
  protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        state.DeckIndex = 0;
        state.BackFamily = 0;
        state.BackOfDay = 3;
    }
    // Mode and window scale are set before LoadDeck. The card size is set after it, so the numbers
    // given by the test are the ones in force when it draws.
    void useMode(int mode, int width, int height, double scale = 1.0)
    {
        state.CardPictureMode = std::uint8_t(mode);
        state.WindowScale = scale;
        ASSERT_TRUE(LoadDeck(state));
        state.CardWidth = width;
        state.CardHeight = height;
    }
    // White shows which pixels were left alone. A transparent fill is for tests that read alpha,
    // since on an opaque canvas a clear corner would still read as 255.
    QImage canvas(QRgb fill = White)
    {
        QImage image(200, 260, QImage::Format_ARGB32);
        image.fill(fill);
        return image;
    }
};

} // namespace

TEST_F(CardDraw, BitmapModeCardCoversItsFrameWithOpenCorners)
{
    useMode(1, 71, 96);
    QImage image = canvas();
    DrawCardOnImage(state, 10, 20, CardCodeOf(3, 9), image);
    // The frame: x 10..80, y 20..115, each line including its end pixel, corners left open.
    EXPECT_EQ(image.pixel(12, 20), Black);
    EXPECT_EQ(image.pixel(78, 20), Black);
    EXPECT_EQ(image.pixel(79, 20), White);
    EXPECT_EQ(image.pixel(10, 22), Black);
    EXPECT_EQ(image.pixel(10, 113), Black);
    EXPECT_EQ(image.pixel(10, 114), White);
    EXPECT_EQ(image.pixel(80, 22), Black);
    EXPECT_EQ(image.pixel(12, 115), Black);
    EXPECT_EQ(image.pixel(10, 20), White);
    EXPECT_EQ(image.pixel(81, 50), White);
    EXPECT_EQ(image.pixel(50, 116), White);
    // The face starts at (11, 21).
    const QImage face = GetCardBitmap(CardCodeOf(3, 9));
    // The first and the last pixel of a 69 x 94 face and two between them: the card's 71 x 96 less
    // one frame pixel on each side.
    for (const QPoint p : {QPoint(0, 0), QPoint(68, 93), QPoint(34, 47), QPoint(5, 80)})
        EXPECT_EQ(image.pixel(11 + p.x(), 21 + p.y()), face.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(CardDraw, BitmapModeSpecialCodes)
{
    useMode(1, 71, 96);
    QImage untouched = canvas();
    QImage image = canvas();
    // A face-down code draws nothing here, not even the frame, so the same image can serve for the
    // next step.
    DrawCardOnImage(state, 10, 20, FaceDownCode(), image);
    EXPECT_EQ(image, untouched);

    DrawCardOnImage(state, 10, 20, EmptyPlaceCode(), image);
    // An empty place has the frame and, unlike a card or the other codes, black pixels in the four
    // inner corners.
    for (const QPoint p : {QPoint(11, 21), QPoint(79, 21), QPoint(11, 114), QPoint(79, 114), QPoint(12, 20)})
        EXPECT_EQ(image.pixel(p), Black) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(40, 60), White);

    for (const TStr2& code : {NothingCode(), TStr2()}) {
        QImage open = canvas();
        DrawCardOnImage(state, 10, 20, code, open);
        EXPECT_EQ(open.pixel(12, 20), Black);
        EXPECT_EQ(open.pixel(11, 21), White); // open frame, no corner pixels, no face
        EXPECT_EQ(open.pixel(40, 60), White);
    }
}

TEST_F(CardDraw, BitmapModeBackIsTheBackOfTheDayInTheFrame)
{
    useMode(1, 71, 96);
    QImage image = canvas();
    DrawBackOnImage(state, 0, 0, image);
    EXPECT_EQ(image.pixel(2, 0), Black);
    // Pixel (29, 39) of the back lands at (30, 40), moved by the one pixel frame.
    EXPECT_EQ(image.pixel(30, 40), pictures().BackBitmaps[3].pixel(29, 39));
}

TEST_F(CardDraw, PngAtItsOwnSizeKeepsItsAlphaCorners)
{
    // The size given equals that of the PNG, so its pixels are copied without resampling and can
    // be compared exactly, from (0, 0) to the last one at (145, 197).
    useMode(2, 146, 198, 2.0);
    QImage image = canvas(qRgba(0, 0, 0, 0));
    DrawCardOnImage(state, 5, 7, TStr2::fromText(u"Тп"), image);
    const QImage face = GetCardPng(TStr2::fromText(u"Тп"));
    EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(5, 7), face.pixel(0, 0));
    EXPECT_EQ(image.pixel(5 + 73, 7 + 99), face.pixel(73, 99));
    EXPECT_EQ(image.pixel(5 + 145, 7 + 197), face.pixel(145, 197));
}

TEST_F(CardDraw, ResampledPngGetsRoundedCornersScaledByTheWindow)
{
    useMode(0, 95, 125, 1.3);
    QImage image = canvas(qRgba(0, 0, 0, 0));
    DrawCardOnImage(state, 0, 0, CardCodeOf(1, 13), image);
    // Corner ellipses of ScaleSize(8) = 10: the corner pixel is clear, the edge middles are not.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(94, 124)), 0);
    EXPECT_EQ(qAlpha(image.pixel(47, 0)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 62)), 255);
    // Inside the rounding, close to the corner: only the outermost tip may be cut away.
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 255);
    EXPECT_EQ(qAlpha(image.pixel(95, 62)), 0); // nothing drawn past CardWidth
}

TEST_F(CardDraw, PngModesDrawNothingForSpecialCodes)
{
    useMode(0, 95, 125, 1.3);
    const QImage untouched = canvas();
    // Unlike in bitmap mode, an empty place or a missing card leaves no frame here, so the image
    // must stay exactly as it was.
    for (const TStr2& code : {FaceDownCode(), EmptyPlaceCode(), NothingCode(), TStr2()}) {
        QImage image = canvas();
        DrawCardOnImage(state, 10, 10, code, image);
        EXPECT_EQ(image, untouched) << code.text().toStdString();
    }
}

TEST_F(CardDraw, PngBackIsDrawnRoundedAtTheCardSize)
{
    useMode(0, 95, 125, 1.3);
    QImage image = canvas(qRgba(0, 0, 0, 0));
    DrawBackOnImage(state, 0, 0, image);
    // A back is rounded like a face: clear at the corner, opaque in the middle.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(47, 62)), 255);
}

TEST_F(CardDraw, DrawPngScaledWithoutRoundingIsOpaqueAndTransparentPartsTurnBlack)
{
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    // The temporary painter ends with this statement, so the picture is finished before it is
    // drawn. Its opaque square covers 5 to 14 and, at double size, 10 to 29.
    QPainter(&picture).fillRect(5, 5, 10, 10, QColor(200, 100, 50));
    QImage image = canvas();
    QPainter p(&image);
    DrawPngScaled(p, 0, 0, picture, 40, 40, 0);
    // Painting must be over before the image is read. (1, 1) lies in the clear part and turns
    // black instead of showing the white canvas, while (45, 45) is outside the 40 x 40 area and
    // keeps it.
    p.end();
    EXPECT_EQ(image.pixel(1, 1), Black);
    EXPECT_EQ(image.pixel(20, 20), qRgb(200, 100, 50));
    EXPECT_EQ(image.pixel(45, 45), White);
}

TEST(RecolorPng, ChannelChangesOfTheTable)
{
    struct Case
    {
        // The two numberings differ: green is source 2 but target 4, so 2 to 4 changes nothing,
        // just like 1 to 1.
        int source, target;
        QRgb in, out;
    };
    // For 1 to 2, blue 50 becomes 35 (0.7 x 50) and green 35 + 0.4 x (200 - 35) = 101. A pixel
    // with more green than red stays as it is. Target 8 gives a weighted grey: 100, 150, 200
    // becomes 140, not the mean of 150.
    const Case cases[] = {
        {1, 4, qRgb(200, 30, 10), qRgb(30, 200, 10)},   {1, 2, qRgb(200, 100, 50), qRgb(200, 101, 35)},
        {1, 2, qRgb(100, 200, 50), qRgb(100, 200, 50)}, {1, 3, qRgb(200, 30, 10), qRgb(200, 200, 10)},
        {1, 5, qRgb(200, 30, 10), qRgb(10, 200, 200)},  {1, 6, qRgb(200, 30, 10), qRgb(10, 30, 200)},
        {1, 7, qRgb(200, 30, 10), qRgb(200, 30, 200)},  {2, 1, qRgb(10, 200, 30), qRgb(200, 10, 30)},
        {2, 3, qRgb(10, 200, 30), qRgb(200, 200, 30)},  {2, 5, qRgb(10, 200, 30), qRgb(10, 200, 200)},
        {2, 6, qRgb(10, 200, 30), qRgb(10, 30, 200)},   {2, 7, qRgb(10, 200, 30), qRgb(200, 30, 200)},
        {3, 1, qRgb(10, 30, 200), qRgb(200, 30, 10)},   {3, 3, qRgb(10, 30, 200), qRgb(200, 200, 30)},
        {3, 4, qRgb(10, 30, 200), qRgb(10, 200, 30)},   {3, 5, qRgb(10, 30, 200), qRgb(10, 200, 200)},
        {3, 7, qRgb(10, 30, 200), qRgb(200, 30, 200)},  {1, 8, qRgb(100, 150, 200), qRgb(140, 140, 140)},
        {3, 8, qRgb(77, 77, 77), qRgb(77, 77, 77)},     {1, 1, qRgb(200, 30, 10), qRgb(200, 30, 10)},
        {2, 4, qRgb(10, 200, 30), qRgb(10, 200, 30)},
    };
    for (const Case& c : cases) {
        // ARGB32 does not premultiply, so the second pixel keeps its exact colour at alpha 0x40
        // and must be recoloured just like the opaque one.
        QImage picture(2, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, c.in);
        picture.setPixel(1, 0, (c.in & 0xffffff) | 0x40000000u);
        RecolorPng(picture, c.source, c.target);
        EXPECT_EQ(picture.pixel(0, 0), c.out) << c.source << "->" << c.target;
        EXPECT_EQ(qAlpha(picture.pixel(1, 0)), 0x40) << "alpha stays";
        EXPECT_EQ(picture.pixel(1, 0) & 0xffffff, c.out & 0xffffff);
    }
}
