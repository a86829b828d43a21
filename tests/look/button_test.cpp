// The skinned button against pixel probes of its offscreen rendering, with master pictures of
// solid colours: blue left caps, green right caps, magenta middles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "look/buttonskin.h"
#include "look/qorcardsbutton.h"
#include "state/services.h"

namespace {

// Pure colours, so that one pixel compared exactly tells which part was drawn there; white marks
// what the button left uncovered.
const QColor Blue(0, 0, 255), Green(0, 255, 0), Magenta(255, 0, 255), Background(255, 255, 255);

// Puts a picture loader of its own into the shared services, so the buttons are drawn from
// generated pictures and the names they ask for are recorded. A test may set missing before it
// renders, or install another loader.
class SkinnedButton : public ::testing::Test
{
  protected:
    void SetUp() override { installLoader(); }
    // The test's loader takes the place of the cached own pictures.
    void installLoader()
    {
        // Emptied on each install, so that requested.front() is the first name asked for since
        // then and not one left by an earlier button.
        requested.clear();
        sharedServices().LoadButtonPicture = [this](const QString& name) {
            // Recorded before the check for missing, so a request that gets a null image is listed
            // too.
            requested.push_back(name);
            if (missing) return QImage();
            // "R44_L" gives set 44 from characters 1 and 2 and part L from the last one: a blue
            // picture 13 wide and 44 high. Middles are only 2 wide, so the button has to spread
            // them.
            const int set = name.mid(1, 2).toInt();
            const QChar part = name.back();
            const int capOfSet = set == 29 ? 8 : set == 44 ? 13 : 17;
            QImage picture(part == u'2' ? 2 : capOfSet, set, QImage::Format_ARGB32);
            picture.fill(part == u'L' ? Blue : part == u'R' ? Green : Magenta);
            return picture;
        };
    }
    // The loader holds a pointer to this fixture, so it must be gone from the shared services
    // before the fixture is destroyed.
    void TearDown() override { sharedServices() = {}; }

    // DrawChildren without DrawWindowBackground keeps Qt from filling the widget's background
    // first, so pixels the face leaves free stay white.
    QImage render(TQorCardsButton& button)
    {
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Background);
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // Counts exact matches only; the blended pixels at the edges of letters are left out, which is
    // why callers ask for more than 10 and not for a precise number.
    static int countPixels(const QImage& image, const QColor& colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    }

    std::vector<QString> requested;
    bool missing = false;
};

// Red sits in the lowest byte: 0x000080 is a dark red (128, 0, 0), not a dark blue.
QColor tcolor(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace

// Caps, middle and the edges the face leaves free, by height and look.
TEST_F(SkinnedButton, FaceGeometryByHeightClass)
{
    // Heights up to 30 use set 29, up to 45 set 44, and larger ones set 59. The cap widths agree
    // with the standard cap scaled by height: 13 x 38 / 45 gives 11. Gradient lines are expected
    // only at exactly 30, 45 or 60 in the old style; another height, the new style or DCards takes
    // the middle picture.
    struct Case
    {
        int height;
        bool newStyle;
        TColorSB scheme;
        const char* set;    // the pictures asked for
        int cap;            // expected cap width
        bool pictureMiddle; // middle picture rather than gradient lines
    } cases[] = {
        {30, false, DRed, "R29", 8, false},  {45, false, DRed, "R44", 13, false},
        {60, false, DRed, "R59", 17, false}, {38, false, DRed, "R44", 11, true},
        {24, false, DRed, "R29", 6, true},   {52, false, DRed, "R59", 15, true},
        {70, false, DRed, "R59", 20, true},  {30, false, DCards, "R29", 8, true},
        {45, true, DRed, "Q44", 13, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "height " << c.height << " set " << c.set << " scheme " << c.scheme);
        installLoader();
        TQorCardsButton button;
        button.resize(100, c.height);
        button.setColorSB(c.scheme);
        button.setNewStyle(c.newStyle);
        const QImage face = render(button);
        ASSERT_FALSE(requested.empty());
        EXPECT_EQ(requested.front().left(3), QLatin1String(c.set));
        const int mid = c.height / 2;
        // DCards builds its colour from red alone here, so the blue and green caps, which have
        // none, turn black, while magenta becomes (178, 0, 255).
        const QColor left = c.scheme == DCards ? QColor(0, 0, 0) : Blue;
        EXPECT_EQ(face.pixelColor(0, mid), left);
        EXPECT_EQ(face.pixelColor(c.cap - 1, mid), left);
        EXPECT_NE(face.pixelColor(c.cap, mid), left);
        // Column 98 is the last one painted, so the right cap must end here.
        EXPECT_EQ(face.pixelColor(100 - 2, mid), c.scheme == DCards ? QColor(0, 0, 0) : Green);
        EXPECT_EQ(face.pixelColor(99, mid), Background) << "the last column stays free";
        EXPECT_EQ(face.pixelColor(50, c.height - 1), Background) << "the last row stays free";
        if (c.pictureMiddle) {
            const QColor middle = c.scheme == DCards ? QColor(178, 0, 255) : Magenta;
            EXPECT_EQ(face.pixelColor(c.cap, 2), middle);
            EXPECT_EQ(face.pixelColor(50, mid), middle);
        } else {
            // The table has one entry for each painted row, one fewer than the height because the
            // bottom row stays free; entry y belongs to pixel row y.
            const auto table = buttonskin::gradientTable(buttonskin::standardIndex(c.height));
            ASSERT_EQ(int(table.size()), c.height - 1);
            for (int y : {0, 3, mid, c.height - 2})
                EXPECT_EQ(face.pixelColor(50, y), tcolor(table[y])) << "line " << y + 1;
            // The last column before the right cap: at height 30 the cap covers 91 to 98, so the
            // middle must still reach 90.
            EXPECT_EQ(face.pixelColor(100 - c.cap - 2, mid), tcolor(table[mid]));
        }
    }
}

TEST_F(SkinnedButton, HeightSBSetsTheStandardHeights)
{
    TQorCardsButton button;
    EXPECT_EQ(button.size(), QSize(100, 30));
    button.setHeightSB(D45);
    EXPECT_EQ(button.height(), 45);
    button.setHeightSB(D60);
    EXPECT_EQ(button.height(), 60);
    button.setHeightSB(D30);
    EXPECT_EQ(button.height(), 30);
}

TEST_F(SkinnedButton, PressedFaceMovesOnePixelRightAndDown)
{
    TQorCardsButton button;
    button.setDown(true);
    const QImage face = render(button);
    // The shift uncovers column 0 and row 0 and fills column 99, which is free in the normal
    // state. The left cap now covers columns 1 to 8.
    EXPECT_EQ(face.pixelColor(0, 10), Background);
    EXPECT_EQ(face.pixelColor(5, 0), Background);
    EXPECT_EQ(face.pixelColor(1, 1), Blue);
    EXPECT_EQ(face.pixelColor(8, 10), Blue);
    EXPECT_EQ(face.pixelColor(99, 10), Green);
}

TEST_F(SkinnedButton, SchemesRecolourTheGradientLines)
{
    TQorCardsButton button;
    button.setColorSB(DGreen);
    QImage face = render(button);
    // Line 4 is ADADE8 (R E8, G AD, B AD): green swaps red and green.
    EXPECT_EQ(face.pixelColor(50, 3), QColor(0xAD, 0xE8, 0xAD));
    button.setColorSB(DNavy);
    face = render(button);
    EXPECT_EQ(face.pixelColor(50, 3), QColor(0xAD, 0xAD, 0xE8));
    button.setColorSB(DRed);
    button.setKLightSB(50);
    face = render(button);
    // Line 1 is 000080: every channel half way to white, halves to even.
    EXPECT_EQ(face.pixelColor(50, 0), QColor(192, 128, 128));
}

TEST(ButtonSkin, RecolourTable)
{
    using buttonskin::recolorPixel;
    // Three different channel values, so a result shows which channel each one came from: DBlue,
    // for example, takes red from the old blue and both others from the old red.
    const QRgb p = qRgb(200, 30, 10);
    EXPECT_EQ(recolorPixel(p, DRed, 0, false), p);
    EXPECT_EQ(recolorPixel(p, DGreen, 0, false), qRgb(30, 200, 10));
    EXPECT_EQ(recolorPixel(p, DBlue, 0, false), qRgb(10, 200, 200));
    EXPECT_EQ(recolorPixel(p, DNavy, 0, false), qRgb(10, 30, 200));
    EXPECT_EQ(recolorPixel(p, DYellow, 0, false), qRgb(200, 200, 10));
    EXPECT_EQ(recolorPixel(p, DViolet, 0, false), qRgb(200, 30, 200));
    EXPECT_EQ(recolorPixel(p, DOrang, 0, false), qRgb(200, 7 + 77, 7)); // B' 7, G' 7 + round(0.4 x 193)
    EXPECT_EQ(recolorPixel(p, DCards, 0, false), qRgb(140, 0, 200));
    // The selective form of DCards uses other factors: red falls to 120 instead of 140, and green
    // keeps 21 of its 30 instead of dropping to 0.
    EXPECT_EQ(recolorPixel(p, DCards, 0, true), qRgb(120, 21, 200));
    // Selective: a grey bezel pixel stays; lightening follows the same choice.
    const QRgb grey = qRgb(150, 150, 150);
    EXPECT_EQ(recolorPixel(grey, DGreen, 40, true), grey);
    // 40 percent of the way from 150 to 255 is 42, hence 192.
    EXPECT_EQ(recolorPixel(grey, DGreen, 40, false), qRgb(192, 192, 192));
    EXPECT_EQ(qAlpha(recolorPixel(qRgba(255, 0, 0, 77), DBlue, 0, false)), 77);
}

TEST(ButtonSkin, CapWidthsAndPictureSets)
{
    // 31 and 46 sit just above a limit and must already take the next larger set. The standard
    // index is 1 to 3 for the exact heights and 0 for all others, even where the set is the same.
    struct Case
    {
        int height, set, cap, standard;
    } cases[] = {{30, 29, 8, 1}, {45, 44, 13, 2}, {60, 59, 17, 3}, {38, 44, 11, 0},
                 {31, 44, 9, 0}, {46, 59, 13, 0}, {20, 29, 5, 0},  {90, 59, 26, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(buttonskin::pictureSet(c.height), c.set) << c.height;
        EXPECT_EQ(buttonskin::capWidth(c.height), c.cap) << c.height;
        EXPECT_EQ(buttonskin::standardIndex(c.height), c.standard) << c.height;
    }
    EXPECT_EQ(buttonskin::pictureName(true, 38, 'L'), QStringLiteral("Q44_L"));
}

TEST_F(SkinnedButton, CaptionColoursForHoverAndDisabled)
{
    // A wide bold caption leaves enough pixels in exactly the caption colour for the counts below.
    TQorCardsButton button(QStringLiteral("WWWW"));
    QFont font = button.font();
    font.setPixelSize(22);
    font.setBold(true);
    button.setFont(font);
    button.resize(160, 45);
    button.setFontColour(Qt::black);
    button.setColorMouse(QColor(255, 255, 0));
    button.setLightFont(true);
    button.setGrayDis(true);
    const QColor silver(192, 192, 192);

    const QImage enabled = render(button);
    EXPECT_GT(countPixels(enabled, Qt::black), 10);
    // The event is sent directly, so the test depends neither on a real pointer nor on a visible
    // window.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(button.mouseInPos());
    QImage face = render(button);
    EXPECT_GT(countPixels(face, QColor(255, 255, 0)), 10);
    // No black may remain: the hover colour replaces the caption colour as a whole.
    EXPECT_EQ(countPixels(face, Qt::black), 0);

    // No leave event comes before this, so the disabled state has to win over the hover colour.
    button.setEnabled(false);
    face = render(button);
    EXPECT_GT(countPixels(face, silver), 10) << "silver even while hovered";
    EXPECT_EQ(countPixels(face, QColor(255, 255, 0)), 0);
    // Without GrayDis the caption fades: a disabled button never looks like an enabled one.
    button.setGrayDis(false);
    // Ends the hover, so that the last comparison with the enabled face differs by the disabled
    // state and not by the pointer.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    face = render(button);
    EXPECT_EQ(countPixels(face, Qt::black), 0);
    EXPECT_EQ(countPixels(face, silver), 0);
    EXPECT_NE(face, enabled);
}

TEST_F(SkinnedButton, GlyphPlacesByLayout)
{
    QImage glyph(10, 10, QImage::Format_ARGB32);
    glyph.fill(QColor(255, 128, 0));
    TQorCardsButton button;
    button.resize(100, 30);
    button.setGlyph(glyph);
    // Left at 15 for height 30; y = round((30 - 10 - 1) / 2) = 10 (halves to even).
    QImage face = render(button);
    EXPECT_EQ(face.pixelColor(15, 10), QColor(255, 128, 0));
    EXPECT_NE(face.pixelColor(14, 10), QColor(255, 128, 0));
    EXPECT_NE(face.pixelColor(15, 9), QColor(255, 128, 0));
    button.setLayout(TQorCardsButton::blGlyphRight);
    face = render(button);
    // On the right the glyph covers columns 75 to 84, with the same margin of 15 as on the left;
    // column 85 is already free.
    EXPECT_EQ(face.pixelColor(100 - 10 - 15, 10), QColor(255, 128, 0));
    EXPECT_NE(face.pixelColor(100 - 15, 10), QColor(255, 128, 0));
    button.setLayout(TQorCardsButton::blGlyphBottom);
    face = render(button);
    // Centred across the width: (100 - 10) / 2 = 45.
    EXPECT_EQ(face.pixelColor(45, 10), QColor(255, 128, 0));
    button.setLayout(TQorCardsButton::blGlyphTop);
    // With this layout the glyph is not drawn at all at this height.
    EXPECT_EQ(countPixels(render(button), QColor(255, 128, 0)), 0);
}

TEST_F(SkinnedButton, MissingPicturesGiveThePlainButton)
{
    missing = true;
    TQorCardsButton button(QStringLiteral("Ok"));
    const QImage face = render(button);
    // Row 15 would show entry 15 of the height 30 table if the skin were painted; neither that
    // colour nor the bare background may appear.
    EXPECT_NE(face.pixelColor(50, 15), tcolor(buttonskin::gradientTable(1)[15]));
    EXPECT_NE(face.pixelColor(50, 15), Background) << "the style's button is drawn";
}

TEST_F(SkinnedButton, ADoubleClickCountsAsTwoPresses)
{
    TQorCardsButton button;
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    const QPointF at(20, 10), global = button.mapToGlobal(QPoint(20, 10));
    // Qt reports the second press of a quick pair as MouseButtonDblClick, so the four events below
    // are what two fast clicks look like to the widget. On release the set of held buttons is
    // already empty, hence NoButton.
    const auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 2);
}

TEST_F(SkinnedButton, FocusOutlineOfTheFirstSkinAndTheDotsOfTheNewStyle)
{
    QWidget window;
    window.resize(200, 100);
    auto* button = new TQorCardsButton(&window);
    button->move(10, 10);
    window.show();
    // A widget gets keyboard focus only in the active window, and some platforms refuse to
    // activate one; the test is then skipped, since no outline could appear.
    QApplication::setActiveWindow(&window);
    button->setFocus();
    if (!button->hasFocus()) GTEST_SKIP() << "no focus on this platform";
    QImage face = render(*button);
    // Height 30: the rounded outline is inset (7, 4); its top edge runs along y 4.
    const QColor pen = buttonskin::focusColour(DRed, false);
    EXPECT_EQ(face.pixelColor(50, 4), pen);
    button->setKontur(false);
    // The same pixel without the outline must differ, which proves that the colour above came from
    // the outline and not from the face.
    EXPECT_NE(render(*button).pixelColor(50, 4), pen);
    button->setKontur(true);
    button->setNewStyle(true);
    face = render(*button);
    // Dots of 4 pixels at x 10 and ending at 90, top round(15 - 2) = 13.
    EXPECT_EQ(face.pixelColor(11, 14), QColor(Qt::yellow));
    EXPECT_EQ(face.pixelColor(88, 14), QColor(Qt::yellow));
}

TEST_F(SkinnedButton, ACancelButtonIsPressedByEscapeInItsWindow)
{
    QWidget window;
    auto* cancel = new TQorCardsButton(QStringLiteral("Cancel"), &window);
    auto* other = new TQorCardsButton(QStringLiteral("Ok"), &window);
    other->move(0, 40);
    cancel->setCancel(true);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    int clicks = 0;
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++clicks; });
    // The key goes to the other button, which has the focus, so the click must reach the cancel
    // button by way of the window.
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    cancel->setCancel(false);
    // Once the cancel role is taken away the same key must do nothing, so the count stays at 1.
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SkinnedButton, FreeHeightCapsAreResampledOrStretched)
{
    // A left cap with a blue left and a red right half shows the difference at its border column.
    sharedServices().LoadButtonPicture = [](const QString& name) {
        // Each cap is 13 wide and blue in columns 0 to 6, red from 7 on. At height 38 it is
        // squeezed to 11 columns, so the border falls between source pixels.
        const int set = name.mid(1, 2).toInt();
        QImage picture(name.back() == u'2' ? 2 : 13, set, QImage::Format_ARGB32);
        picture.fill(Magenta);
        if (name.back() == u'L') {
            for (int y = 0; y < set; ++y)
                for (int x = 0; x < 13; ++x)
                    picture.setPixelColor(x, y, x < 7 ? Blue : QColor(255, 0, 0));
        }
        return picture;
    };
    TQorCardsButton button;
    button.resize(100, 38);
    const QImage smooth = render(button);
    button.setSmooth(false);
    const QImage stretched = render(button);
    bool blended = false, sharp = true;
    // Covers the 11 cap columns in one row. One mixed column is enough to prove resampling, while
    // a single impure one disproves the plain stretch.
    for (int x = 0; x < 11; ++x) {
        const QColor s = smooth.pixelColor(x, 10), t = stretched.pixelColor(x, 10);
        blended |= s != Blue && s != QColor(255, 0, 0);
        sharp &= t == Blue || t == QColor(255, 0, 0);
    }
    EXPECT_TRUE(blended) << "bilinear resampling mixes the two halves";
    EXPECT_TRUE(sharp) << "a plain stretch keeps pure colours";
}

// A caption wider than its button is drawn smaller, whether its font is sized in pixels or in
// points: no caption pixel lies on the end caps.
TEST_F(SkinnedButton, AWideCaptionShrinksInsideTheCaps)
{
    // A font sized in points reports no pixel size and the other way round, so shrinking has to
    // work for both kinds.
    for (const bool inPoints : {false, true}) {
        SCOPED_TRACE(inPoints ? "points" : "pixels");
        TQorCardsButton button(QStringLiteral("WWWWWWWW"));
        QFont font = button.font();
        if (inPoints)
            font.setPointSize(16);
        else
            font.setPixelSize(22);
        button.setFont(font);
        button.resize(100, 29);
        button.setFontColour(Qt::black);
        const QImage face = render(button);
        // The cap width at height 29: 8 x 29 / 30 rounds to 8.
        const int cap = 8;
        int inside = 0, onCaps = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (const QColor c = face.pixelColor(x, y); c.red() < 90 && c.green() < 90 && c.blue() < 90)
                    ++(x < cap || x >= face.width() - cap ? onCaps : inside);
        EXPECT_GT(inside, 10);
        EXPECT_EQ(onCaps, 0);
    }
}
