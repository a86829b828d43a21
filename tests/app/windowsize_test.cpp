/*
 * Checks the window sizes in two steps: first the calculations that turn a size number and a
 * screen into scales, card sizes and a fallback, then their effect on a real main window. The
 * fixture replaces the process-wide screen size and notice handler, so a test picks its screen and
 * can read what the player is told. ApplyWindowSize reads the wanted size from the shared state
 * and writes the one it settled on back there.
 */
#include "app/windowsize.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "engine/dealstate.h"
#include "state/services.h"
#include "state/state.h"
#include "words/words.h"

namespace {

struct SizeCase
{
    int size;
    // Given for size 2 alone, whose window takes the whole client area; the other sizes have fixed
    // dimensions.
    QSize client;
    bool wide;
    WindowGeometry want;
};

// In the size 2 rows the scales count from 760 by 500 and the smaller one governs: 1520 by 750
// gives 2.0 and 1.5, so 1.5. The wide flag touches the card width alone: 92 against 79 at size 3,
// with the height at 125 both times.
const SizeCase SizeCases[] = {
    {1, {}, true, {760, 500, 1.0, 1.0, 1.0, 71, 96, 1}},
    {1, {}, false, {760, 500, 1.0, 1.0, 1.0, 71, 96, 1}},
    {3, {}, true, {990, 650, 1.3, 1.3, 1.3, 92, 125, 0}},
    {3, {}, false, {990, 650, 1.3, 1.3, 1.3, 79, 125, 0}},
    {4, {}, true, {1290, 850, 1.7, 1.7, 1.7, 121, 163, 0}},
    {4, {}, false, {1290, 850, 1.7, 1.7, 1.7, 104, 163, 0}},
    {5, {}, true, {1520, 1000, 2.0, 2.0, 2.0, 146, 198, 2}},
    {5, {}, false, {1520, 1000, 2.0, 2.0, 2.0, 126, 198, 2}},
    {2, {1600, 900}, true, {1600, 900, 1600 / 760.0, 1.8, 1.8, 128, 173, 0}},
    {2, {1520, 750}, false, {1520, 750, 2.0, 1.5, 1.5, 92, 144, 0}},
    {2, {760, 500}, true, {760, 500, 1.0, 1.0, 1.0, 71, 96, 1}},
};

} // namespace

TEST(WindowSize, EverySizeGivesItsScalesAndCardSize)
{
    for (const SizeCase& c : SizeCases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " wide " << c.wide);
        const WindowGeometry g = WindowSizeGeometry(c.size, c.client, c.wide);
        EXPECT_EQ(g.width, c.want.width);
        EXPECT_EQ(g.height, c.want.height);
        EXPECT_DOUBLE_EQ(g.scaleX, c.want.scaleX);
        EXPECT_DOUBLE_EQ(g.scaleY, c.want.scaleY);
        EXPECT_DOUBLE_EQ(g.scale, c.want.scale);
        EXPECT_EQ(g.cardWidth, c.want.cardWidth);
        EXPECT_EQ(g.cardHeight, c.want.cardHeight);
        EXPECT_EQ(g.pictureMode, c.want.pictureMode);
    }
}

// Both directions have to fit: 1280 by 1024 is tall enough for size 4 but 10 pixels too narrow for
// its 1290. The fallback passes over size 2, though that fits too: on 800 by 600 size 3 becomes 1.
TEST(WindowSize, AScreenKeepsTheSizesItHoldsAndFallsBackToTheLargestThatFits)
{
    struct Case
    {
        QSize screen;
        std::array<bool, 5> fits;
        std::array<int, 5> fitting;
    };
    const Case cases[] = {
        {{1366, 768}, {true, true, true, false, false}, {1, 2, 3, 3, 3}},
        {{1280, 1024}, {true, true, true, false, false}, {1, 2, 3, 3, 3}},
        {{800, 600}, {true, true, false, false, false}, {1, 2, 1, 1, 1}},
        {{1290, 870}, {true, true, true, true, false}, {1, 2, 3, 4, 4}},
        {{1920, 1080}, {true, true, true, true, true}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases)
        for (int size = 1; size <= WindowSizeCount; ++size) {
            SCOPED_TRACE(testing::Message()
                         << c.screen.width() << "x" << c.screen.height() << " size " << size);
            EXPECT_EQ(WindowSizeFits(size, c.screen), c.fits[static_cast<std::size_t>(size - 1)]);
            EXPECT_EQ(FittingWindowSize(size, c.screen), c.fitting[static_cast<std::size_t>(size - 1)]);
        }
}

class ApplyWindowSizeTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("BRIDGE_HOME", (m_dir.path() + QStringLiteral("/bridge")).toUtf8());
        m_form = std::make_unique<TForm1>(m_state);
        // A copy of the function, not of a size, because apply overwrites it for the whole
        // process.
        m_screen = screenSize();
        sharedServices().ShowNotice = [this](const QString& line1, const QString& line2, const QString&) {
            m_notices.push_back(line1 + QLatin1Char(' ') + line2);
        };
    }
    void TearDown() override
    {
        // The form was built on m_state, so it goes while that is alive. Resetting the services
        // then drops the notice handler, which holds a pointer to this fixture.
        m_form.reset();
        sharedServices() = SharedServices{};
        screenSize() = m_screen;
    }
    void apply(int size, QSize screen)
    {
        screenSize() = [screen] { return screen; };
        m_state.WindowSizeMode = static_cast<std::uint8_t>(size);
        ApplyWindowSize(*m_form);
    }

    QTemporaryDir m_dir;
    SharedState m_state;
    std::unique_ptr<TForm1> m_form;
    QStringList m_notices;
    std::function<QSize()> m_screen;
};

TEST_F(ApplyWindowSizeTest, TheMainWindowTakesTheSizeItsScalesAndItsCards)
{
    // Switched on first, so that finding it off below shows that size 4 turned it off.
    m_state.SaveGamesAsGif = true;
    apply(4, {1920, 1080});
    const SharedState& s = m_state;
    EXPECT_EQ(m_form->size(), QSize(1290, 850));
    EXPECT_EQ(QSize(s.BaseWidth, s.BaseHeight), QSize(1290, 850));
    EXPECT_DOUBLE_EQ(s.WindowScale, 1.7);
    EXPECT_EQ(s.CardHeight, 163);
    EXPECT_EQ(s.CardPictureMode, 0);
    EXPECT_FALSE(s.SaveGamesAsGif);
    EXPECT_TRUE(m_notices.isEmpty());
    // Back to the small window, everything at scale 1 again.
    apply(1, {1920, 1080});
    EXPECT_EQ(m_form->size(), QSize(760, 500));
    EXPECT_DOUBLE_EQ(m_state.WindowScale, 1.0);
    EXPECT_EQ(m_state.CardHeight, 96);
    EXPECT_EQ(m_state.CardPictureMode, 1);
}

TEST_F(ApplyWindowSizeTest, ASizeLargerThanTheScreenFallsBackAndSaysSo)
{
    apply(5, {1366, 768});
    EXPECT_EQ(m_state.WindowSizeMode, 3);
    EXPECT_EQ(m_form->size(), QSize(990, 650));
    EXPECT_DOUBLE_EQ(m_state.WindowScale, 1.3);
    ASSERT_EQ(m_notices.size(), 1);
    // The rows count from 0, so row 2 names size 3.
    EXPECT_TRUE(m_notices[0].contains(Qor_1_Options::WindowSizes[2][0]));
}

TEST_F(ApplyWindowSizeTest, FullScreenFillsTheScreenBelowTheCaption)
{
    // Of the 920 rows 20 go to the caption. The height gives 900 / 500 = 1.8 and the width about
    // 2.1, so 1.8 is the overall scale.
    apply(2, {1600, 920});
    EXPECT_EQ(m_form->size(), QSize(1600, 900));
    EXPECT_DOUBLE_EQ(m_state.WindowScaleY, 1.8);
    EXPECT_DOUBLE_EQ(m_state.WindowScale, 1.8);
}
