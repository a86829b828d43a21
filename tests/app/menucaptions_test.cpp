// The main menu's button captions in every language at the smallest window: each stands whole on
// its button at no less than seven tenths of the button's type size.
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "app/mainlook.h"
#include "app/mainwindow.h"
#include "app/windowsize.h"
#include "look/buttonskin.h"
#include "look/graphics.h"
#include "look/qorcardsbutton.h"
#include "state/state.h"
#include "view/mainscreen.h"

TEST(MenuCaptions, EveryCaptionFitsItsButtonNearlyAtFullSize)
{
    SharedState state;
    const std::function<QSize()> screen = screenSize();
    screenSize() = [] { return QSize(1920, 1200); };
    SetDefaultFonts(state);
    TForm1 form(state);
    state.TitleMode = false;
    for (int language = 0; language < 10; ++language) {
        state.Language = static_cast<std::uint8_t>(language);
        ShowMainScreen(form.menu, 0);
        ApplyMainFonts(form);
        const MainScreenControls& m = form.menu;
        for (TQorCardsButton* b : {m.Button9, m.Button10, m.Button11, m.BHistory, m.BMode}) {
            const QFont font = b->font();
            const int room = b->width() - 2 * buttonskin::capWidth(b->height());
            const int needed = QFontMetrics(font).horizontalAdvance(b->text());
            EXPECT_LE(needed * 7, room * 10)
                << "language " << language << ' ' << b->objectName().toStdString() << " needs " << needed
                << " of " << room << ": " << b->text().toStdString();
        }
    }
    screenSize() = screen;
}
