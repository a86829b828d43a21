/*
 * Shows the main window and checks its size, title and closing, then the extras it opens. The
 * second test puts recording lambdas into the shared service tables, drives the window directly
 * without an event loop, and compares what was logged.
 */
#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/installservices.h"
#include "app/services.h"
#include "shared/picturebox.h"
#include "shared/services.h"
#include "view/mainscreen.h"

TEST(Form1, OpensWithTheDesignClientAreaAndClosesCleanly)
{
    TForm1 form;
    form.show();
    EXPECT_EQ(form.size(), QSize(760, 500));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Bridge"));
    // Queued, because the close has to happen inside exec(): closing the last visible window is
    // what ends the loop with 0.
    QTimer::singleShot(0, &form, &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

// The extras as the main window calls them: the calendar beside the menu, the about box from
// the menu item, the support dialog from its picture.
TEST(Form1, CallsTheCalendarTheAboutBoxAndTheSupportDialog)
{
    TForm1 form;
    app::InstallServices(form);
    std::vector<QString> sounds, opened;
    app::services().sound.PlaySound = [&](const QString& name) { sounds.push_back(name); };
    app::services().dialogs.ShowAbout = [&](QWidget* parent) {
        EXPECT_EQ(parent, &form);
        opened.push_back(QStringLiteral("about"));
    };
    app::services().dialogs.ShowThank = [&](QWidget*) { opened.push_back(QStringLiteral("thank")); };
    form.show();
    ShowMainScreen(form.menu, 0);
    EXPECT_TRUE(form.menu.ImCalL->isVisible());
    EXPECT_TRUE(form.menu.ImCalR->isVisible());
    EXPECT_EQ(form.menu.ImCalL->pos(), QPoint(150, 95));
    EXPECT_EQ(form.menu.ImageSvLeft->x(), 40);
    EXPECT_TRUE(form.TimerCal->isActive());

    // trigger() does nothing on a disabled action.
    ASSERT_TRUE(form.About->isEnabled());
    form.About->trigger();
    form.ImageAdvR1Click();
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("about"), QStringLiteral("thank")}));
    // One sound per opening; separate vectors leave their relative order unchecked.
    EXPECT_EQ(sounds, (std::vector<QString>{QStringLiteral("WOpenFo"), QStringLiteral("WOpenFo")}));
    // The lambdas hold references to this test's locals, so they must be dropped before it
    // returns.
    app::services() = {};
    mainScreenServices() = {};
    sharedServices() = {};
}
