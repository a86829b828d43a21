// The options dialog's tab captions stand whole in their rows, every tab's controls inside its
// page and every check box's caption in its box, in every language and look.
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/windowsize.h"
#include "engine/dealstate.h"
#include "look/graphics.h"
#include "look/qorcardsbutton.h"
#include "state/appservices.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "view/mainscreen.h"
#include "windows/options/optionsdialog.h"
#include "windows/options/optionstabrows.h"

// Builds a new dialog for each of four looks in each of ten languages, 40 in all, over one main
// window. Language and look are written to the state before the dialog is constructed, so this
// tests the first layout, not a switch in an open dialog.
TEST(OptionsTabs, EveryCaptionAndControlStandsWholeInEveryLanguageAndLook)
{
    QTemporaryDir dir;
    qputenv("BRIDGE_HOME", (dir.path() + QStringLiteral("/bridge")).toUtf8());
    SharedState state;
    // The faces the program itself maps the interface's face names to.
    SetDefaultFonts(state);
    const std::function<QSize()> screen = screenSize();
    screenSize() = [] { return QSize(1920, 1200); };
    {
        // The inner block ends the window's life before the screen function and the services are
        // put back below.
        TForm1 main(state);
        QDir().mkpath(state.ProgramDir);
        state.MusicWasOn = false;
        struct Look
        {
            // True selects the picture look through SkinnedDialogs; the style goes to
            // PlainCaptionStyle in either case.
            bool pictures;
            int style;
        };
        for (const Look look : {Look{true, 2}, Look{false, 1}, Look{false, 2}, Look{false, 3}}) {
            for (int language = 0; language < 10; ++language) {
                SCOPED_TRACE(testing::Message()
                             << "look " << look.pictures << look.style << " language " << language);
                state.Language = static_cast<std::uint8_t>(language);
                state.SkinnedDialogs = look.pictures;
                state.PlainCaptionStyle = static_cast<std::uint8_t>(look.style);
                TFormOptions dialog(main);
                // The dialog lives on the stack, so Qt must not delete it when it closes.
                dialog.setAttribute(Qt::WA_DeleteOnClose, false);
                dialog.show();
                const OptionsTabRows& rows = *dialog.TabRows;
                const QFontMetrics metrics(dialog.PageControl1->font());
                for (int i = 0; i < dialog.PageControl1->count(); ++i) {
                    const QRect tab = rows.tabRect(i);
                    EXPECT_TRUE(rows.rect().contains(tab)) << i;
                    // The caption's width in the tab widget's own font, plus at least 8 pixels of
                    // room.
                    EXPECT_GE(tab.width(), metrics.horizontalAdvance(dialog.PageControl1->tabText(i)) + 8)
                        << i;
                    // Comparing with the earlier tabs only is enough to test each pair once.
                    for (int j = 0; j < i; ++j)
                        EXPECT_FALSE(tab.intersects(rows.tabRect(j))) << i << " " << j;
                }
                // QRect::bottom() is the last line inside the rectangle, so the rows' last line
                // falls on the page control's first one. They overlap by exactly one pixel, with
                // neither a gap nor a deeper overlap.
                EXPECT_EQ(rows.geometry().bottom() + 1, dialog.PageControl1->y() + 1);
                EXPECT_LE(dialog.PageControl1->geometry().bottom(), dialog.height());
                EXPECT_LE(dialog.Button1->geometry().bottom(), dialog.height());
                // A check box's caption is cut at its right edge.
                for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
                    EXPECT_LE(box->sizeHint().width(), box->width())
                        << box->objectName().toStdString() << " " << box->text().toStdString();
                for (int page = 0; page < TFormOptions::PageCount; ++page) {
                    // Each page is brought to the front before its controls are measured.
                    dialog.PageControl1->setCurrentIndex(page);
                    QWidget* sheet = dialog.TabSheet[static_cast<std::size_t>(page)];
                    // Direct children only, because geometry() is relative to the parent; a
                    // control nested deeper could not be compared with the sheet's rectangle.
                    for (QWidget* child : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                        if (child->isHidden()) continue;
                        EXPECT_TRUE(sheet->rect().contains(child->geometry()))
                            << page << " " << child->objectName().toStdString();
                    }
                }
            }
        }
    }
    screenSize() = screen;
    app::services() = app::Services{};
    qunsetenv("BRIDGE_HOME");
}

TEST(OptionsTabs, TheCardAnimationRunsOnlyWithGifAnimation)
{
    QTemporaryDir dir;
    qputenv("BRIDGE_HOME", (dir.path() + QStringLiteral("/bridge")).toUtf8());
    SharedState state;
    const std::function<QSize()> screen = screenSize();
    screenSize() = [] { return QSize(1920, 1200); };
    {
        TForm1 main(state);
        QDir().mkpath(state.ProgramDir);
        state.MusicWasOn = false;
        // Marks the menu as shown without drawing it.
        main.menu.screen.MenuShown = true;
        for (const bool on : {true, false}) {
            // Set before the dialog is made, so each round first checks the state it opens in and
            // then the switch to the opposite. The first round ends with the animation off, and
            // the second sets its own start again.
            state.GifAnimationOn = on;
            TFormOptions dialog(main);
            dialog.setAttribute(Qt::WA_DeleteOnClose, false);
            dialog.show();
            EXPECT_EQ(dialog.RxGIFAn1->animated(), on);
            EXPECT_EQ(dialog.RxGIFAn1->geometry(), QRect(390, 185, 90, 120)); // header style 2
            // Standing, it shows its 36th frame.
            if (!on) {
                // Frames count from 0, so the 36th is number 35. It is checked only when standing,
                // since a running animation moves on.
                EXPECT_EQ(dialog.RxGIFAn1->currentFrame(), 35);
            }
            // The box switches it at once.
            dialog.CheckBox3->setChecked(!on);
            EXPECT_EQ(dialog.RxGIFAn1->animated(), !on);
        }
    }
    // Global to the process, so the screen, the services and the home folder are put back for the
    // tests that follow.
    screenSize() = screen;
    app::services() = app::Services{};
    qunsetenv("BRIDGE_HOME");
}
