/*
 * Checks how the program's own cursors are decoded from strips of square frames, kept in a
 * numbered set, put on widgets and animated. InstallCursors fills the one shared ScreenCursors set
 * from a pack, and SetCursorKind then chooses between a standard shape and a cursor of that set by
 * the OwnCursor setting. The decoding tests work on bytes and packs alone, while the widget tests
 * need the set installed first. Since the set outlives a single test, the fixture puts the
 * program's own cursors back afterwards.
 */
#include "look/cursors.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "generator/pack.h"
#include "look/cursorformat.h"
#include "platform/resourcepack.h"
#include "state/state.h"

using platform::ResourceKind;
using platform::ResourcePack;

namespace {

// Compares by content, since a cursor read back from a widget has to be matched against the frames
// of the set by what it shows.
bool sameCursor(const QCursor& a, const QCursor& b)
{
    return a.shape() == b.shape() && a.hotSpot() == b.hotSpot() &&
           a.pixmap().toImage() == b.pixmap().toImage();
}

// Builds the PNG form that the decoder reads: square frames side by side, with the hot spot and
// the frame time as text entries. The number of frames follows from width divided by height, so 48
// by 16 means three. The horizontal hot spot is a parameter so that a test can pass one outside
// the frame.
QByteArray strip(int width, int height, const QString& hotX = QStringLiteral("3"))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.setText(QString::fromLatin1(cursorformat::HotSpotX), hotX);
    image.setText(QString::fromLatin1(cursorformat::HotSpotY), QStringLiteral("4"));
    image.setText(QString::fromLatin1(cursorformat::FrameMs), QStringLiteral("50"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

class Cursors : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        InstallCursors(ResourcePack::own());
        state.OwnCursor = true;
    }
    // One test installs a pack with most cursors missing; without this step, later tests would
    // find those slots empty.
    void TearDown() override { InstallCursors(ResourcePack::own()); }
    static QCursor ownFrame(int number, int frame = 0)
    {
        // The number must be installed and the frame must exist, as neither is checked here.
        return ScreenCursors::instance().find(number)->frames[frame];
    }
    SharedState state;
};

} // namespace

TEST(CursorResources, EveryOwnCursorIsInTheOwnPackAndDecodesTo32By32Frames)
{
    struct Case
    {
        const char* name;
        bool animated;
        QPoint hotSpot;
    };
    const Case cases[] = {{"CURARROW", false, {1, 1}},
                          {"CURHAND", true, {10, 1}},
                          {"CURWAIT", true, {16, 16}},
                          {"CUREDIT", true, {8, 16}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<AnimatedCursor> cursor =
            LoadAnimatedCursor(ResourcePack::own(), QString::fromLatin1(c.name));
        ASSERT_TRUE(cursor);
        // A cursor counts as animated when it has more than one frame; a still one has exactly its
        // first.
        EXPECT_EQ(cursor->frames.size() > 1, c.animated);
        EXPECT_GT(cursor->frameMs, 0);
        for (const QCursor& frame : cursor->frames) {
            EXPECT_EQ(frame.shape(), Qt::BitmapCursor);
            EXPECT_EQ(frame.pixmap().size(), QSize(32, 32));
            EXPECT_EQ(frame.hotSpot(), c.hotSpot);
            // The hot spot lies on the drawing, not on a transparent corner.
            EXPECT_GT(qAlpha(frame.pixmap().toImage().pixel(c.hotSpot)), 0);
        }
        // Frame 1 exists only for animated cursors, so a still one must not get here.
        if (c.animated) {
            EXPECT_NE(cursor->frames[0].pixmap().toImage(), cursor->frames[1].pixmap().toImage());
        }
    }
}

TEST(CursorResources, DamagedDataDecodesToNothingAndAWildHotSpotIsKeptInsideTheFrame)
{
    EXPECT_FALSE(DecodeAnimatedCursor(QByteArray()));
    // The length is given because the text contains zero bytes; without it the array would end
    // after RIFF. The data is then a bare header with no frames behind it.
    EXPECT_FALSE(DecodeAnimatedCursor(QByteArray("RIFF\0\0\0\0ACON", 12)));
    EXPECT_FALSE(DecodeAnimatedCursor(strip(33, 16)));      // not whole square frames
    EXPECT_FALSE(DecodeAnimatedCursor(strip(16 * 65, 16))); // too many frames
    EXPECT_FALSE(LoadAnimatedCursor(ResourcePack::own(), QStringLiteral("CURNONE")));

    // 48 divided by 16 gives three frames, and the hot spot counts within a frame, not across the
    // strip.
    const std::optional<AnimatedCursor> three = DecodeAnimatedCursor(strip(48, 16));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->frames.size(), 3);
    EXPECT_EQ(three->frameMs, 50);
    EXPECT_EQ(three->frames[0].hotSpot(), QPoint(3, 4));
    const std::optional<AnimatedCursor> wild = DecodeAnimatedCursor(strip(16, 16, QStringLiteral("999")));
    ASSERT_TRUE(wild);
    // A frame 16 pixels wide has columns 0 to 15, so 999 is pulled back to 15, while the valid 4
    // stays as it is.
    EXPECT_EQ(wild->frames[0].hotSpot(), QPoint(15, 4));
}

// Own number 0 means that a standard shape is used. With own cursors on, the number is 31 to 34
// and the standard shape is still given beside it, which is what a widget gets when the own cursor
// could not be loaded.
TEST_F(Cursors, TheSetsGiveStandardShapesOrTheOwnCursorsByOwnCursor)
{
    struct Case
    {
        CursorKind kind;
        Qt::CursorShape standard;
        int own;
    };
    const Case cases[] = {{CursorKind::Plain, Qt::ArrowCursor, 31},
                          {CursorKind::Clickable, Qt::PointingHandCursor, 32},
                          {CursorKind::Busy, Qt::WaitCursor, 33},
                          {CursorKind::Text, Qt::IBeamCursor, 34}};
    QWidget widget;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        state.OwnCursor = false;
        EXPECT_EQ(CursorOf(state, c.kind).own, 0);
        SetCursorKind(state, &widget, c.kind);
        EXPECT_EQ(widget.cursor().shape(), c.standard);

        state.OwnCursor = true;
        EXPECT_EQ(CursorOf(state, c.kind).own, c.own);
        EXPECT_EQ(CursorOf(state, c.kind).standard, c.standard);
        SetCursorKind(state, &widget, c.kind);
        // No event loop has run since the cursor was set, so an animated one still shows its first
        // frame.
        EXPECT_TRUE(sameCursor(widget.cursor(), ownFrame(c.own)));
    }
}

TEST_F(Cursors, AnAnimatedCursorTurnsItsFramesOnlyOnTheWidgetsThatStillCarryIt)
{
    QWidget carrier, other;
    SetCursorKind(state, &carrier, CursorKind::Busy);
    SetCursorKind(state, &other, CursorKind::Busy);
    // The other widget first carried the animated cursor and then lost it; a timer that still
    // remembered the widget would turn the arrow back into a waiting frame.
    SetCursorKind(state, &other, CursorKind::Plain);
    // qWaitFor runs the event loop, which the animation needs to advance, and gives up after five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sameCursor(carrier.cursor(), ownFrame(33, 0)); }, 5000));
    const AnimatedCursor& wait = *ScreenCursors::instance().find(33);
    // The search starts at the second frame because the wait above ended on a picture that differs
    // from the first.
    EXPECT_TRUE(std::any_of(wait.frames.begin() + 1, wait.frames.end(),
                            [&](const QCursor& f) { return sameCursor(carrier.cursor(), f); }));
    // The other widget was given the arrow and keeps it.
    EXPECT_TRUE(sameCursor(other.cursor(), ownFrame(31)));
    // A cursor put on the widget from outside ends the animation there.
    carrier.setCursor(Qt::CrossCursor);
    // Three frame times are enough for a running animation to overwrite the cross if it had not
    // let go of the widget.
    QTest::qWait(3 * wait.frameMs);
    EXPECT_EQ(carrier.cursor().shape(), Qt::CrossCursor);
}

TEST_F(Cursors, AMissingCursorResourceLeavesTheStandardCursorInItsSlot)
{
    // A pack with the arrow only.
    PackBuilder partial;
    partial.addCursor(QStringLiteral("CURARROW"),
                      *ResourcePack::own().read(ResourceKind::Cursor, QStringLiteral("CURARROW")));
    // This entry is present but cannot be decoded, and it has to end up like the two that are
    // absent.
    partial.addCursor(QStringLiteral("CUREDIT"), QByteArray("damaged"));
    QTemporaryDir work;
    QString error;
    const QString file = work.path() + QStringLiteral("/cursors.rcc");
    ASSERT_TRUE(
        partial.write(QStringLiteral(BRIDGE_RCC), work.path() + QStringLiteral("/tree"), file, &error))
        << error.toStdString();
    const std::unique_ptr<ResourcePack> pack = ResourcePack::openPath(file);
    ASSERT_TRUE(pack);
    // Installing replaces the whole set: numbers 32 to 34 were there after SetUp and must now be
    // gone, not left over.
    InstallCursors(*pack);

    EXPECT_TRUE(ScreenCursors::instance().find(31));
    for (int number : {32, 33, 34})
        EXPECT_FALSE(ScreenCursors::instance().find(number)) << number;
    QWidget widget;
    SetCursorKind(state, &widget, CursorKind::Plain);
    // OwnCursor is still on, so the arrow comes from the pack as a bitmap, while the three kinds
    // below fall back to their standard shapes.
    EXPECT_EQ(widget.cursor().shape(), Qt::BitmapCursor);
    SetCursorKind(state, &widget, CursorKind::Clickable);
    EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
    SetCursorKind(state, &widget, CursorKind::Text);
    EXPECT_EQ(widget.cursor().shape(), Qt::IBeamCursor);
    SetCursorKind(state, &widget, CursorKind::Busy);
    EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
}
