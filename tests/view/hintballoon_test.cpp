// The hint balloon: where it stands for each arrow corner, how it turns at the screen's edges,
// the icon of its kind, the control's own hint kept quiet meanwhile, and its closing.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "view/hintballoon.h"

TEST(BalloonPlace, EachArrowCornerHangsTheBodyOnItsSide)
{
    const QRect screen(0, 0, 1920, 1080);
    const QPoint anchor(800, 500);
    const QSize body(200, 80);
    struct Case
    {
        int arrow;
        bool below, rightOfAnchor;
    };
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const Case& c : cases) {
        const BalloonPlace p = PlaceBalloon(anchor, body, c.arrow, screen);
        EXPECT_EQ(p.arrow, c.arrow);
        EXPECT_EQ(p.tip, anchor);
        EXPECT_EQ(p.body.size(), body);
        if (c.below)
            EXPECT_GT(p.body.top(), anchor.y()) << c.arrow;
        else
            EXPECT_LT(p.body.bottom(), anchor.y()) << c.arrow;
        // The arrow stands near the body's corner on its own side.
        if (c.rightOfAnchor)
            EXPECT_LE(std::abs(p.body.left() - anchor.x()), 4) << c.arrow;
        else
            EXPECT_LE(std::abs(p.body.right() - anchor.x()), 4) << c.arrow;
    }
}

TEST(BalloonPlace, TurnsAtTheScreenEdgesAndStaysOnScreen)
{
    const QRect screen(0, 0, 1000, 700);
    const QSize body(300, 100);
    // Near the bottom an arrow at the top turns to the bottom: the body stands above.
    BalloonPlace p = PlaceBalloon(QPoint(400, 660), body, 0, screen);
    EXPECT_EQ(p.arrow, 2);
    EXPECT_LT(p.body.bottom(), 660);
    // Near the top an arrow at the bottom turns up.
    p = PlaceBalloon(QPoint(400, 30), body, 3, screen);
    EXPECT_EQ(p.arrow, 1);
    EXPECT_GT(p.body.top(), 30);
    // Near the right edge a left arrow turns right.
    p = PlaceBalloon(QPoint(950, 300), body, 0, screen);
    EXPECT_EQ(p.arrow, 1);
    EXPECT_LE(p.body.right(), screen.right());
    // Too big for any side: held inside the screen; an unknown arrow counts as 0.
    p = PlaceBalloon(QPoint(500, 350), QSize(990, 690), 7, screen);
    EXPECT_TRUE(screen.contains(p.body)) << p.body.x() << "," << p.body.y();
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
