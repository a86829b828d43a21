// The hint balloon: where it stands for each arrow corner, how it turns at the screen's edges,
// the icon of its kind, the control's own hint kept quiet meanwhile, and its closing.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "view/hintballoon.h"

TEST(BalloonPlace, EachArrowCornerHangsTheBodyOnItsSide)
{
    const QRect screen(0, 0, 1920, 1080);
    const QRect control(800, 500, 48, 48);
    const QSize body(200, 80);
    struct Case
    {
        int arrow;
        bool below, rightOfTip;
    };
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const Case& c : cases) {
        const BalloonPlace p = PlaceBalloon(control, body, c.arrow, screen);
        EXPECT_EQ(p.arrow, c.arrow);
        EXPECT_EQ(p.body.size(), body);
        EXPECT_FALSE(p.body.intersects(control)) << c.arrow;
        if (c.below) {
            EXPECT_GT(p.body.top(), control.bottom()) << c.arrow;
            EXPECT_EQ(p.tip.y(), control.bottom() + 1) << c.arrow;
        } else {
            EXPECT_LT(p.body.bottom(), control.top()) << c.arrow;
            EXPECT_EQ(p.tip.y(), control.top() - 1) << c.arrow;
        }
        // The arrow stands near the body's corner on its own side, over the control.
        EXPECT_GE(p.tip.x(), control.left()) << c.arrow;
        EXPECT_LE(p.tip.x(), control.right()) << c.arrow;
        if (c.rightOfTip)
            EXPECT_LE(std::abs(p.body.left() - p.tip.x()), 4) << c.arrow;
        else
            EXPECT_LE(std::abs(p.body.right() - p.tip.x()), 4) << c.arrow;
    }
}

TEST(BalloonPlace, TurnsAtTheEdgesAndStaysInside)
{
    const QRect screen(0, 0, 1000, 700);
    const QSize body(300, 100);
    // Near the bottom an arrow at the top turns to the bottom: the body stands above.
    BalloonPlace p = PlaceBalloon(QRect(400, 620, 48, 40), body, 0, screen);
    EXPECT_EQ(p.arrow, 2);
    EXPECT_LT(p.body.bottom(), 620);
    // Near the top an arrow at the bottom turns up.
    p = PlaceBalloon(QRect(400, 5, 48, 48), body, 3, screen);
    EXPECT_EQ(p.arrow, 1);
    EXPECT_GT(p.body.top(), 52);
    // Near the right edge a left arrow turns right.
    p = PlaceBalloon(QRect(940, 300, 48, 48), body, 0, screen);
    EXPECT_EQ(p.arrow, 1);
    EXPECT_LE(p.body.right(), screen.right());
    // Too big for any side: held inside; an unknown arrow counts as 0.
    p = PlaceBalloon(QRect(500, 350, 10, 10), QSize(990, 690), 7, screen);
    EXPECT_TRUE(screen.contains(p.body)) << p.body.x() << "," << p.body.y();
}

// The main window's balloons (arrow at the bottom, so above their control) at the side columns
// and the deal counter, in a window of the smallest and the largest size: each fits inside the
// window beside its control, never over it, with its tip on the control's edge.
TEST(BalloonPlace, TheMainWindowsBalloonsStandBesideTheirControls)
{
    struct Case
    {
        const char* what;
        QRect window, control;
    };
    const Case cases[] = {
        {"first left icon, small", {0, 0, 760, 500}, {5, 5, 48, 48}},
        {"second left icon, small", {0, 0, 760, 500}, {5, 58, 48, 48}},
        {"first right icon, small", {0, 0, 760, 500}, {707, 5, 48, 48}},
        {"second right icon, large", {0, 0, 1520, 1000}, {1467, 58, 48, 48}},
        {"account icon, large", {0, 0, 1520, 1000}, {1467, 164, 48, 48}},
        {"deal counter, small", {0, 0, 760, 500}, {590, 5, 160, 90}},
        {"first right icon of a window off the origin", {200, 100, 1520, 1000}, {1667, 105, 48, 48}},
    };
    const QSize body(316, 60);
    for (const Case& c : cases) {
        const BalloonPlace p = PlaceBalloon(c.control, body, 2, c.window);
        EXPECT_TRUE(c.window.contains(p.body)) << c.what;
        EXPECT_FALSE(p.body.intersects(c.control)) << c.what;
        EXPECT_TRUE(p.tip.y() == c.control.top() - 1 || p.tip.y() == c.control.bottom() + 1) << c.what;
    }
}

TEST(HintBalloon, ABreakOfALineFeedAndACarriageReturnIsOneBreak)
{
    const struct
    {
        const char* text;
        const char* lines;
    } cases[] = {
        {"General number of game: 7\n\rNumber of round: 7 / 80",
         "General number of game: 7\nNumber of round: 7 / 80"},
        {"a\r\nb", "a\nb"},
        {"a\rb\nc", "a\nb\nc"},
        {"one line", "one line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BalloonLines(QString::fromLatin1(c.text)), QString::fromLatin1(c.lines)) << c.text;
}

TEST(HintBalloon, ShowsAtItsControlQuietsItsHintAndCloses)
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    QWidget control(&window);
    control.setGeometry(50, 60, 48, 48);
    control.setToolTip(QStringLiteral("own hint"));
    window.show();
    BalloonStyle style;
    style.Duration = 200;
    for (const int kind : {0, 1, 2, 3, 4}) {
        style.Kind = kind;
        QWidget* b = ShowBalloon(QStringLiteral("Title"), QStringLiteral("Some text"), style, 0, &control);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(control.toolTip().isEmpty());
        const QPoint controlBottom = control.mapToGlobal(QPoint(0, control.height()));
        EXPECT_GE(b->geometry().top(), controlBottom.y() - 1) << "arrow at the top: below the control";
        EXPECT_EQ(OpenHintBalloons(), 1);
        CloseHintBalloons();
        QCoreApplication::processEvents();
        EXPECT_EQ(OpenHintBalloons(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(control.toolTip(), QStringLiteral("own hint")) << "the hint comes back";
    }
    // It closes by itself after its time.
    ShowBalloon(QStringLiteral("T"), QStringLiteral("x"), style, 2, &control);
    EXPECT_TRUE(QTest::qWaitFor([] { return OpenHintBalloons() == 0; }, 3000));
    // A picture balloon needs a picture.
    EXPECT_EQ(ShowPictureBalloon(QImage(), 0, &control), nullptr);
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QWidget* pb = ShowPictureBalloon(photo, 1, &control);
    ASSERT_NE(pb, nullptr);
    EXPECT_GE(pb->width(), 64);
    CloseHintBalloons();
}

TEST(HintBalloon, ColoursAsPlatformValues)
{
    EXPECT_EQ(colorFromBgr(0x000080), QColor(0x80, 0, 0));
    EXPECT_EQ(colorFromBgr(0xE1FFFF), QColor(255, 255, 225));
    EXPECT_EQ(colorFromBgr(0x0000FF), QColor(255, 0, 0));
}
