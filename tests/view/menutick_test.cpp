#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "look/picturebox.h"
#include "state/state.h"
#include "view/gifstream.h"
#include "view/mainscreen.h"

namespace {

// Collects the rectangles a widget repaints.
struct PaintSpy : QObject
{
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The controls a menu tick draws on: the window, its canvas with the kept screen under the
// tiles, the two scroll pictures and one corner animation.
struct MenuTick : testing::Test
{
    QWidget window;
    SharedState state;
    MainScreenControls c{state};
    PaintSpy spy;
    QTemporaryDir folder;

    MenuTick()
    {
        window.resize(760, 500);
        c.window = &window;
        c.Image1 = new PictureBox(&window);
        c.Image1->place(window.rect());
        c.ImageSvLeft = new PictureBox(&window);
        c.ImageSvLeft->place(QRect(60, 30, 100, 200));
        c.ImageSvRight = new PictureBox(&window);
        c.ImageSvRight->place(QRect(600, 30, 100, 200));
        c.ImageSvLeft->hide();
        c.ImageSvRight->hide();
        QImage under(window.size(), QImage::Format_RGB32);
        for (int y = 0; y < under.height(); ++y)
            for (int x = 0; x < under.width(); ++x)
                under.setPixel(x, y, qRgb(x % 256, y % 256, 90));
        c.UnderTiles = under;
        c.Image1->canvas() = under.copy();
        c.RxGIFAn1 = new QLabel(&window);
        state.GifAnimationOn = true;
        window.show();
        QApplication::processEvents();
        c.Image1->installEventFilter(&spy);
    }

    void tick()
    {
        spy.painted = {};
        ShowMainScreen(c, 1);
        QApplication::processEvents();
    }

    static QRegion tiles()
    {
        QRegion r;
        for (const QPoint sv : {QPoint(60, 30), QPoint(600, 30)})
            for (const QPoint offset : {QPoint(16, 15), QPoint(41, 1), QPoint(66, 15)})
                r += QRect(sv + offset, QSize(20, 30));
        return r;
    }

    // A small animation of three frames.
    QMovie* startAnimation()
    {
        GifStream gif;
        EXPECT_TRUE(gif.open(folder.path(), QSize(20, 20)));
        for (const QColor colour : {Qt::red, Qt::green, Qt::blue}) {
            QImage frame(20, 20, QImage::Format_RGB32);
            frame.fill(colour);
            EXPECT_TRUE(gif.add(frame, 2));
        }
        const QString path = folder.filePath(QStringLiteral("corner.gif"));
        EXPECT_TRUE(gif.finish(path, 2));
        auto* movie = new QMovie(path, QByteArray(), c.RxGIFAn1);
        c.RxGIFAn1->setMovie(movie);
        movie->start();
        return movie;
    }
};

// A tick moves the six icons: the phase goes on, the tiles change over the kept screen, and
// only their rectangles are repainted; the rest of the canvas is left as it was.
TEST_F(MenuTick, RepaintsOnlyTheSixTiles)
{
    for (int i = 1; i <= 7; ++i) {
        const QImage before = c.Image1->canvas().copy();
        tick();
        EXPECT_EQ(c.screen.MenuIconPhase, i % 6);
        EXPECT_FALSE(spy.painted.isEmpty()) << "tick " << i;
        EXPECT_TRUE((spy.painted - tiles()).isEmpty()) << "tick " << i << " repainted outside the tiles";
        bool tileChanged = false;
        const QImage& after = c.Image1->canvas();
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    ASSERT_TRUE(tiles().contains(QPoint(x, y))) << x << "," << y;
                    tileChanged = true;
                }
        EXPECT_TRUE(tileChanged) << "tick " << i;
    }
}

// Hidden or minimised, the menu stands still and its corner animation rests; shown again,
// both go on.
TEST_F(MenuTick, StandsStillWhileTheWindowCannotBeSeen)
{
    QMovie* movie = startAnimation();
    ASSERT_TRUE(movie->isValid());
    tick();
    ASSERT_EQ(c.screen.MenuIconPhase, 1);
    for (const bool minimise : {false, true}) {
        if (minimise)
            window.showMinimized();
        else
            window.hide();
        QApplication::processEvents();
        const QImage before = c.Image1->canvas().copy();
        for (int i = 0; i < 3; ++i)
            tick();
        EXPECT_EQ(c.screen.MenuIconPhase, 1) << (minimise ? "minimised" : "hidden");
        EXPECT_EQ(c.Image1->canvas(), before);
        EXPECT_EQ(movie->state(), QMovie::Paused);
        window.showNormal();
        QApplication::processEvents();
        tick();
        EXPECT_EQ(c.screen.MenuIconPhase, 2);
        EXPECT_EQ(movie->state(), QMovie::Running);
        c.screen.MenuIconPhase = 1;
    }
}

} // namespace
