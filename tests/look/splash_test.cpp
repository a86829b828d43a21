// The title screen: the shape check of the club file and its switch to Russian, the title's
// letter positions, the colour ring and the orbit of the four pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "look/splash.h"
#include "state/state.h"
#include "words/words.h"

namespace {

// Line lengths of a well-shaped club file: 5 of 59, 10 of 26, 2 of 28.
std::vector<int> goodLengths()
{
    // 5 + 10 + 2 makes 17 lines, and the lengths leave out the line ends.
    std::vector<int> lengths(5, 59);
    lengths.insert(lengths.end(), 10, 26);
    lengths.insert(lengths.end(), 2, 28);
    return lengths;
}

// Holds what DrawSplash works on between calls. A test writes a club file if it needs one, calls
// buildTitle once and then frame for each step; splash carries the ring and the picture positions
// from one call to the next.
class TitleScreen : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash is part of the value; with it, the club file is found at the path
        // that clubFile() gives.
        state.ProgramDir = dir.path() + u'/';
    }

    QString clubFile() const { return dir.path() + QStringLiteral("/Bridge.clb"); }

    void writeClubFile(const std::vector<int>& lengths, char firstOf17 = '0', const char* eol = "\r\n")
    {
        QFile file(clubFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            QByteArray line(lengths[i], 'x');
            if (i == 16 && !line.isEmpty()) line[0] = firstOf17;
            file.write(line + eol);
        }
    }

    void buildTitle()
    {
        window = QImage(760, 500, QImage::Format_RGB32);
        // Step 0 builds the title: it looks at the club file, may change state.Language and puts
        // the pictures in their starting corners. The game name is looked up before the call, so
        // it is in the language set until then.
        DrawSplash(state, splash, 0, UWords::GameNamesUpper[state.Language], UWords::DateRow,
                   UWords::CreditsRow, pictures, window, QStringLiteral("V 5.7f"));
    }

    void frame()
    {
        // Step 1 draws one frame and then moves the ring and the pictures on, so it needs the
        // splash state left by buildTitle.
        DrawSplash(state, splash, 1, QStringLiteral("BRIDGE"), UWords::DateRow, UWords::CreditsRow, pictures,
                   window, QStringLiteral("V 5.7f"));
    }

    QTemporaryDir dir;
    SharedState state;
    SplashState splash;
    QImage window;
    std::array<QImage, 4> pictures;
};

} // namespace

// Each bad case breaks one rule, the number of lines or a length in one of the three groups. The
// file still counts as existing, because exists and goodShape are separate answers.
TEST_F(TitleScreen, ShapeCheckAcceptsAGoodFileAndFlagsABadOne)
{
    struct Case
    {
        const char* what;
        std::function<std::vector<int>()> lengths;
        bool good;
    } cases[] = {
        {"good", goodLengths, true},
        {"16 lines",
         [] {
             auto l = goodLengths();
             l.pop_back();
             return l;
         },
         false},
        {"18 lines",
         [] {
             auto l = goodLengths();
             l.push_back(28);
             return l;
         },
         false},
        {"empty 18th line",
         [] {
             auto l = goodLengths();
             l.push_back(0);
             return l;
         },
         false},
        {"line 3 short",
         [] {
             auto l = goodLengths();
             l[2] = 58;
             return l;
         },
         false},
        {"line 10 long",
         [] {
             auto l = goodLengths();
             l[9] = 27;
             return l;
         },
         false},
        {"line 17 short",
         [] {
             auto l = goodLengths();
             l[16] = 27;
             return l;
         },
         false},
        {"40 lines", [] { return std::vector<int>(40, 59); }, false},
    };
    for (const Case& c : cases) {
        writeClubFile(c.lengths());
        const ClubFileShape shape = CheckClubFileShape(clubFile());
        EXPECT_TRUE(shape.exists) << c.what;
        EXPECT_EQ(shape.goodShape, c.good) << c.what;
    }
    // The same lengths pass with either line end, so a carriage return is not counted as part of a
    // line.
    writeClubFile(goodLengths(), '0', "\n");
    EXPECT_TRUE(CheckClubFileShape(clubFile()).goodShape) << "plain line feeds";
    EXPECT_FALSE(CheckClubFileShape(dir.path() + QStringLiteral("/none.clb")).exists);
}

TEST_F(TitleScreen, Line17StartingWithOneSwitchesToRussian)
{
    state.Language = 3;
    writeClubFile(goodLengths(), '1');
    // Set beforehand to show that a good file also clears the flag.
    state.ClubFileDamaged = true;
    buildTitle();
    EXPECT_EQ(state.Language, 1);
    EXPECT_FALSE(state.ClubFileDamaged);
}

TEST_F(TitleScreen, ABadShapeKeepsTheLanguageAndFlagsTheFile)
{
    state.Language = 3;
    auto lengths = goodLengths();
    // Leaves 16 lines, so the number of lines alone makes the shape bad.
    lengths.pop_back();
    lengths.back() = 28;
    writeClubFile(lengths, '1');
    buildTitle();
    EXPECT_EQ(state.Language, 3);
    EXPECT_TRUE(state.ClubFileDamaged);
}

TEST_F(TitleScreen, AMissingFileChangesNothing)
{
    state.Language = 2;
    // With no file the flag keeps its old value; it is neither cleared as for a good file nor
    // newly set.
    state.ClubFileDamaged = true;
    buildTitle();
    EXPECT_EQ(state.Language, 2);
    EXPECT_TRUE(state.ClubFileDamaged);
}

TEST(TitleLetters, StartAndOffsetsOfTheLetters)
{
    // The start is 381 less 13 for each letter: six letters give 381 - 78 = 303, one gives 368 and
    // ten give 251. Some letters move it further left, as in the second name, which starts at 311
    // and not at 316.
    EXPECT_EQ(LayoutTitle(QStringLiteral("BRIDGE")).startX, 303);
    EXPECT_EQ(LayoutTitle(QStringLiteral("БРИДЖ")).startX, 311);
    const TitleLayout ponte = LayoutTitle(QStringLiteral("PONTE"));
    EXPECT_EQ(ponte.startX, 316);
    EXPECT_EQ(ponte.offset, (std::array<int, 10>{}));
    const TitleLayout i = LayoutTitle(QStringLiteral("BIG"));
    EXPECT_EQ(i.offset[1], 3);
    EXPECT_EQ(i.offset[2], -12);
    const TitleLayout wq = LayoutTitle(QStringLiteral("WQ-A"));
    EXPECT_EQ(wq.startX, 381 - 52 - 5 - 4);
    // Offsets add up along the word. The 8 and the 6 carry on to the later places, while the 3
    // counts for the hyphen alone: 8, then 17, then 14 - 10 = 4.
    EXPECT_EQ(wq.offset[1], 8);
    EXPECT_EQ(wq.offset[2], 8 + 6 + 3);
    EXPECT_EQ(wq.offset[3], 8 + 6 - 10);
    EXPECT_EQ(LayoutTitle(QStringLiteral("A")).startX, 368);
    EXPECT_EQ(LayoutTitle(QStringLiteral("ABCDEFGHJK")).startX, 251);
}

TEST_F(TitleScreen, TheRingTurnsEveryTenFramesAfterDrawing)
{
    buildTitle();
    const QColor purple(0x80, 0, 0x80), lime(0, 0xFF, 0), aqua(0, 0xFF, 0xFF);
    // The first entry is still purple before the 11th frame and changes during it. The next turn
    // comes ten frames later, in the 21st, and each turn moves a colour one place up.
    for (int f = 1; f <= 11; ++f) {
        EXPECT_EQ(splash.ring[0], purple) << "frame " << f;
        frame();
    }
    EXPECT_EQ(splash.ring[0], lime);
    EXPECT_EQ(splash.ring[1], purple);
    EXPECT_EQ(splash.ring[2], aqua);
    for (int f = 12; f <= 21; ++f)
        frame();
    EXPECT_EQ(splash.ring[1], lime);
    EXPECT_EQ(splash.ring[2], purple);
}

TEST_F(TitleScreen, ThePicturesCircleClockwiseKeepingTheirDistances)
{
    buildTitle();
    // The corners of the orbit: 395 pixels apart across and 294 down. At one pixel a frame the top
    // edge takes 395 frames.
    EXPECT_EQ(splash.picturePosition,
              (std::array<QPoint, 4>{QPoint(155, 68), QPoint(550, 68), QPoint(155, 362), QPoint(550, 362)}));
    frame();
    EXPECT_EQ(splash.picturePosition[0], QPoint(156, 68));
    EXPECT_EQ(splash.picturePosition[1], QPoint(550, 69));
    EXPECT_EQ(splash.picturePosition[2], QPoint(155, 361));
    EXPECT_EQ(splash.picturePosition[3], QPoint(549, 362));
    // Starts at 2 because one frame is drawn already. After frame 395 picture 0 stands at 155 +
    // 395 = 550, and the next frame turns it downwards.
    for (int f = 2; f <= 395; ++f)
        frame();
    EXPECT_EQ(splash.picturePosition[0], QPoint(550, 68));
    frame();
    EXPECT_EQ(splash.picturePosition[0], QPoint(550, 69));
    EXPECT_EQ(NextOrbitPosition(QPoint(155, 69)), QPoint(155, 68));
}

TEST_F(TitleScreen, AFrameCopiesTheTitleIntoTheWindowSurface)
{
    // Set before buildTitle; the other three pictures stay null, which the drawing has to accept.
    pictures[0] = QImage(64, 64, QImage::Format_ARGB32);
    pictures[0].fill(QColor(10, 200, 30));
    buildTitle();
    // White appears in none of the places checked below, so the colours found there must come from
    // the frame.
    window.fill(Qt::white);
    frame();
    EXPECT_EQ(window.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(window.pixelColor(140, 300), QColor(192, 192, 192)) << "the outer panel";
    // Taken 30 pixels inside the picture, so one step along the orbit makes no difference.
    EXPECT_EQ(window.pixelColor(155 + 30, 68 + 30), QColor(10, 200, 30)) << "picture 0 at its corner";
    // The letters of the title are drawn in their colours: some purple of letter 1.
    int purple = 0;
    // Counts exact matches only; pixels blended at the edge of a letter do not count.
    for (int y = 175; y < 230; ++y)
        for (int x = 295; x < 335; ++x)
            purple += window.pixelColor(x, y) == QColor(0x80, 0, 0x80);
    EXPECT_GT(purple, 10);
}
