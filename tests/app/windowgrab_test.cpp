// The test control's picture shows what the player sees: a dialog over the main window, a modal
// one above it, and a window that stands out of the main one widens the picture.
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/windowgrab.h"

namespace {

std::unique_ptr<QWidget> coloured(QWidget* window, QColor colour, QRect geometry)
{
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setGeometry(geometry);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return std::unique_ptr<QWidget>(window);
}

TEST(GrabScreen, DrawsTheOpenWindowsOverTheMainOneWhereTheyStand)
{
    auto main = coloured(new QWidget, Qt::white, {100, 100, 400, 300});
    auto plain = coloured(new QDialog, Qt::green, {150, 150, 100, 100});
    auto* modalDialog = new QDialog;
    modalDialog->setModal(true);
    auto modal = coloured(modalDialog, Qt::red, {200, 200, 100, 100});

    const QImage picture = app::GrabScreen(*main);
    EXPECT_EQ(picture.size(), QSize(400, 300));
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(60, 60), QColor(Qt::green));
    // Where the two overlap the modal one is on top.
    EXPECT_EQ(picture.pixelColor(120, 120), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(180, 180), QColor(Qt::red));
}

TEST(GrabScreen, GrowsToHoldAWindowStandingOutOfTheMainOne)
{
    auto main = coloured(new QWidget, Qt::white, {100, 100, 400, 300});
    auto dialog = coloured(new QDialog, Qt::red, {450, 50, 100, 100});

    const QImage picture = app::GrabScreen(*main);
    // From x 100 to 550 and from y 50 to 400.
    EXPECT_EQ(picture.size(), QSize(450, 350));
    EXPECT_EQ(picture.pixelColor(10, 60), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(400, 10), QColor(Qt::red));
}

} // namespace
