// The GIF writer of recorded games: the changed rectangle, the frames and their times as Qt's
// own GIF reader sees them, the file's name at the end and nothing left behind on failure.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "state/state.h"
#include "view/gifcapture.h"
#include "view/gifstream.h"

namespace {

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// What Qt reads from a finished file. Count is what the reader announces, while frames and delays
// grow together and hold just the frames that could be decoded.
struct ReadBack
{
    QSize size;
    int count = 0;
    std::vector<int> delays; // ms
    std::vector<QImage> frames;
};

// Stops at the first frame that cannot be decoded, so the tests compare frames.size() as well as
// count. Frames are turned into RGB32 so that pixel() can be compared with qRgb values directly.
ReadBack readGif(const QString& path)
{
    ReadBack r;
    QImageReader reader(path);
    r.size = reader.size();
    r.count = reader.imageCount();
    for (int i = 0; i < r.count; ++i) {
        QImage frame = reader.read();
        if (frame.isNull()) break;
        r.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
        // Asked after read(), this is the time of the frame just read, so the last entry is how
        // long the last picture stays.
        r.delays.push_back(reader.nextImageDelay());
    }
    return r;
}

// Hidden files are listed too, so a leftover temporary is found even if its name hides it.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(ChangedRect, CoversEveryPixelThatDiffers)
{
    const QImage base = filled({40, 30}, Qt::green);
    struct Case
    {
        std::vector<QPoint> changed;
        QRect expected;
    };
    // Equal pictures give the null rectangle. In the last case neither point is a corner of the
    // result: left and bottom come from (3, 20), top and right from (30, 2).
    const Case cases[] = {
        {{}, QRect()},
        {{{5, 7}}, QRect(5, 7, 1, 1)},
        {{{0, 0}, {39, 29}}, QRect(0, 0, 40, 30)},
        {{{30, 2}, {3, 20}}, QRect(QPoint(3, 2), QPoint(30, 20))},
    };
    for (const Case& c : cases) {
        // Each case starts from the plain picture again, so changes do not add up from case to
        // case.
        QImage other = base.copy();
        for (const QPoint& p : c.changed)
            other.setPixel(p, qRgb(200, 10, 10));
        EXPECT_EQ(ChangedRect(base, other), c.expected);
        EXPECT_EQ(FramesEqual(base, other), c.changed.empty());
    }
    // Pictures of different sizes count as changed all over, and the rectangle has the size of the
    // second one.
    EXPECT_EQ(ChangedRect(base, filled({41, 30}, Qt::green)), QRect(0, 0, 41, 30));
    EXPECT_FALSE(FramesEqual(base, filled({41, 30}, Qt::green)));
}

// Times go in as hundredths of a second and come back as milliseconds: 10 reads as 100, and the
// 500 given to finish() reads as 5000 in place of the last frame's own 10.
TEST(GifStream, FramesKeepTheirOrderColoursAndTimesAndTheLastStaysLonger)
{
    QTemporaryDir dir;
    // This folder does not exist yet, so open() has to make it.
    const QString folder = dir.path() + QStringLiteral("/GIFGame");
    GifStream gif;
    ASSERT_TRUE(gif.open(folder, {64, 48})) << gif.error().toStdString();
    QImage frame = filled({64, 48}, QColor(0, 102, 51));
    ASSERT_TRUE(gif.add(frame, 10));
    ASSERT_TRUE(gif.add(frame, 10)); // the same picture again: dropped
    // The painter is a temporary that ends with this statement, so the drawing is complete before
    // the frame is added.
    QPainter(&frame).fillRect(QRect(10, 10, 8, 6), Qt::white);
    ASSERT_TRUE(gif.add(frame, 10));
    QPainter(&frame).fillRect(QRect(50, 40, 4, 4), QColor(204, 0, 0));
    ASSERT_TRUE(gif.add(frame, 10));
    const QString path = folder + QStringLiteral("/2024.05.17-14.05.09.gif");
    ASSERT_TRUE(gif.finish(path, 500)) << gif.error().toStdString();
    EXPECT_EQ(gif.framesAdded(), 3);
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("2024.05.17-14.05.09.gif")}) << "no temporary left";

    const ReadBack r = readGif(path);
    EXPECT_EQ(r.size, QSize(64, 48));
    ASSERT_EQ(r.count, 3);
    ASSERT_EQ(r.frames.size(), 3u);
    // The dropped repeat adds no time either: the first frame stays at 100, not 200.
    EXPECT_EQ(r.delays, (std::vector<int>{100, 100, 5000}));
    // The palette holds these colours exactly; later frames keep what earlier ones drew.
    EXPECT_EQ(r.frames[0].pixel(30, 30), qRgb(0, 102, 51));
    EXPECT_EQ(r.frames[1].pixel(12, 12), qRgb(255, 255, 255));
    // This pixel lies outside the white rectangle, so it must still show what the first frame
    // drew.
    EXPECT_EQ(r.frames[1].pixel(30, 30), qRgb(0, 102, 51));
    EXPECT_EQ(r.frames[2].pixel(51, 41), qRgb(204, 0, 0));
    EXPECT_EQ(r.frames[2].pixel(12, 12), qRgb(255, 255, 255));
}

TEST(GifStream, AQuantisedPictureStaysCloseToItsColours)
{
    QTemporaryDir dir;
    // Red rises from 0 to 255 across the picture while blue falls and green stays at 128, which
    // gives 96 different colours.
    QImage frame(96, 32, QImage::Format_RGB32);
    for (int x = 0; x < 96; ++x)
        for (int y = 0; y < 32; ++y)
            frame.setPixel(x, y, qRgb(x * 255 / 95, 128, 255 - x * 255 / 95));
    GifStream gif;
    ASSERT_TRUE(gif.open(dir.path(), frame.size()));
    ASSERT_TRUE(gif.add(frame, 10));
    const QString path = dir.path() + QStringLiteral("/g.gif");
    ASSERT_TRUE(gif.finish(path, 500));
    const ReadBack r = readGif(path);
    ASSERT_EQ(r.frames.size(), 1u);
    // The source rows are all alike, so one row is enough; every seventh column is sampled, from 0
    // to 91.
    for (int x = 0; x < 96; x += 7) {
        const QRgb a = frame.pixel(x, 5), b = r.frames[0].pixel(x, 5);
        // The three channel differences are summed, so the limit of 100 allows about 33 for each
        // channel on average.
        EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                      std::abs(qBlue(a) - qBlue(b)),
                  100)
            << x;
    }
}

TEST(GifStream, ASecondFileOfTheSameNameReplacesTheFirst)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/same.gif");
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        // A new writer for each pass; the second finds the red file already standing under the
        // final name.
        GifStream gif;
        ASSERT_TRUE(gif.open(dir.path(), {8, 8}));
        ASSERT_TRUE(gif.add(filled({8, 8}, colour), 10));
        ASSERT_TRUE(gif.finish(path, 500));
    }
    const ReadBack r = readGif(path);
    ASSERT_EQ(r.frames.size(), 1u);
    EXPECT_EQ(r.frames[0].pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(filesIn(dir.path()).size(), 1);
}

TEST(GifStream, AFailureLeavesNothingBehind)
{
    QTemporaryDir dir;
    // The folder cannot be made where a file stands.
    QFile blocker(dir.path() + QStringLiteral("/GIFGame"));
    // Opening for writing creates the empty file that takes the folder's name.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    GifStream blocked;
    EXPECT_FALSE(blocked.open(blocker.fileName(), {8, 8}));
    EXPECT_FALSE(blocked.error().isEmpty());
    // A stream that failed to open refuses frames.
    EXPECT_FALSE(blocked.add(filled({8, 8}, Qt::red), 10));

    // The final name cannot be taken (its folder is missing): the temporary goes too.
    GifStream gif;
    ASSERT_TRUE(gif.open(dir.path() + QStringLiteral("/ok"), {8, 8}));
    ASSERT_TRUE(gif.add(filled({8, 8}, Qt::red), 10));
    EXPECT_FALSE(gif.finish(dir.path() + QStringLiteral("/missing/x.gif"), 500));
    // A failed finish() closes the stream as well.
    EXPECT_FALSE(gif.isOpen());
    EXPECT_TRUE(filesIn(dir.path() + QStringLiteral("/ok")).isEmpty());

    // An unfinished file goes with its writer.
    {
        // The inner block destroys the writer without finish(), before the folder is listed.
        GifStream dropped;
        ASSERT_TRUE(dropped.open(dir.path() + QStringLiteral("/ok"), {8, 8}));
        ASSERT_TRUE(dropped.add(filled({8, 8}, Qt::red), 10));
        ASSERT_TRUE(dropped.add(filled({8, 8}, Qt::blue), 10));
    }
    EXPECT_TRUE(filesIn(dir.path() + QStringLiteral("/ok")).isEmpty());
}

TEST(GifCapture, NamesTheFileByTheMomentItIsSaved)
{
    EXPECT_EQ(GifFileName(QDateTime(QDate(2024, 5, 17), QTime(14, 5, 9))),
              QStringLiteral("2024.05.17-14.05.09.gif"));
    // Single figures and midnight keep their leading zeros, so every part of the name has a fixed
    // width.
    EXPECT_EQ(GifFileName(QDateTime(QDate(2026, 12, 1), QTime(0, 0, 0))),
              QStringLiteral("2026.12.01-00.00.00.gif"));
}

// A window that does not change gives one frame; at 250 frames the recording adds nothing more,
// and the file holds the first 250.
TEST(GifCapture, DropsUnchangedFramesAndStopsAddingAt250)
{
    QTemporaryDir dir;
    SharedState state;
    state.SaveGamesAsGif = true;
    state.GifFrameDelay = 40;
    QWidget window;
    window.resize(40, 30);
    window.setAutoFillBackground(true);
    GifCapture gif(state, &window);
    gif.folder = [&] { return dir.path(); };
    // A fixed moment makes the file's name known, so it can be read back below.
    gif.now = [] { return QDateTime(QDate(2024, 5, 17), QTime(14, 5, 9)); };
    QStringList failures;
    gif.reportFailure = [&](const QString& text) { failures << text; };
    gif.StartGifRecording();
    ASSERT_TRUE(gif.recording());
    EXPECT_TRUE(gif.TimerGIF()->isActive());
    // The timer's interval is not the GifFrameDelay of 40, which turns up below as the time of a
    // frame in the file.
    EXPECT_EQ(gif.TimerGIF()->interval(), 100);
    for (int i = 0; i < 5; ++i)
        gif.CaptureGifFrame();
    EXPECT_EQ(gif.GifFrameCount(), 1);
    for (int i = 0; i < 300; ++i) {
        QPalette p = window.palette();
        // The green part steps up once red has run through 256 values: 255 gives (255, 0, 90) and
        // 256 gives (0, 60, 90). No colour repeats, so no frame is dropped for being unchanged.
        p.setColor(QPalette::Window, QColor(i % 256, i / 256 * 60, 90));
        window.setPalette(p);
        gif.CaptureGifFrame();
    }
    // One frame is there before the loop, so 249 changed ones fill the recording and the remaining
    // 51 are not added.
    EXPECT_EQ(gif.GifFrameCount(), GifCapture::MaxFrames);
    gif.SaveGif();
    EXPECT_FALSE(gif.recording());
    EXPECT_FALSE(gif.TimerGIF()->isActive());
    EXPECT_TRUE(failures.isEmpty());
    const ReadBack r = readGif(dir.path() + QStringLiteral("/2024.05.17-14.05.09.gif"));
    EXPECT_EQ(r.count, GifCapture::MaxFrames);
    ASSERT_EQ(r.delays.size(), std::size_t(GifCapture::MaxFrames));
    EXPECT_EQ(r.delays.front(), 40);
    EXPECT_EQ(r.delays.back(), 5000);
    EXPECT_EQ(r.size, QSize(40, 30));

    // Off, nothing records.
    state.SaveGamesAsGif = false;
    gif.StartGifRecording();
    gif.CaptureGifFrame();
    // The count no longer shows the 250 of the saved recording.
    EXPECT_EQ(gif.GifFrameCount(), 0);
}
