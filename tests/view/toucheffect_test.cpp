// The touch effect: thirty frames 12 ms apart over the square under the pointer on the program's
// own window, the window as it was afterwards, and nothing at all when the pointer is over no
// window of the program or the graphics pack is missing.
#include <QCursor>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "view/toucheffect.h"

namespace {

class Plain : public QWidget
{
  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 100, 50)); }
};

} // namespace

TEST(TouchEffect, PlaysOnTheOwnWindowUnderThePointerAndLeavesItAsItWas)
{
    Plain window;
    window.setGeometry(200, 150, 400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage before = window.grab().toImage();
    QCursor::setPos(window.mapToGlobal(QPoint(200, 150)));
    if (QCursor::pos() != window.mapToGlobal(QPoint(200, 150))) GTEST_SKIP() << "no pointer on this platform";
    std::vector<int> pauses;
    int changed = 0;
    const bool played = TouchEffect(nullptr, [&](int ms) {
        pauses.push_back(ms);
        if (window.grab().toImage() != before) ++changed;
    });
    ASSERT_TRUE(played);
    EXPECT_EQ(pauses, std::vector<int>(TouchFrames, TouchFrameMs));
    EXPECT_GT(changed, TouchFrames / 2) << "the frames show on the window";
    QCoreApplication::processEvents();
    EXPECT_EQ(window.grab().toImage(), before) << "the square is restored";
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty()) << "the square is gone";

    // Near the edge the square reaches past the window and still restores it.
    QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
    EXPECT_TRUE(TouchEffect(nullptr, [](int) {}));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.grab().toImage(), before);

    // A clicked control plays it only while the pointer is over that control.
    QWidget button(&window);
    button.setGeometry(300, 200, 80, 30);
    button.show();
    QCursor::setPos(window.mapToGlobal(QPoint(200, 150)));
    EXPECT_FALSE(TouchEffect(&button, [](int) {}));
    QCursor::setPos(button.mapToGlobal(QPoint(40, 15)));
    EXPECT_TRUE(TouchEffect(&button, [](int) {}));
    QCoreApplication::processEvents();

    // Over no window of the program: nothing.
    QCursor::setPos(QPoint(5, 5));
    EXPECT_EQ(OwnWindowAt(QPoint(5, 5)), nullptr);
    int calls = 0;
    EXPECT_FALSE(TouchEffect(nullptr, [&](int) { ++calls; }));
    EXPECT_EQ(calls, 0);

    // Without the graphics pack (no data folder, no program folder holding it): nothing.
    QTemporaryDir empty;
    qputenv("BRIDGE_DATA_DIR", empty.path().toUtf8());
    qputenv("BRIDGE_HOME", (empty.path() + QStringLiteral("/home/bridge")).toUtf8());
    QCursor::setPos(window.mapToGlobal(QPoint(200, 150)));
    EXPECT_FALSE(TouchEffect(nullptr, [&](int) { ++calls; }));
    EXPECT_EQ(calls, 0);
    qunsetenv("BRIDGE_DATA_DIR");
    qunsetenv("BRIDGE_HOME");
}
