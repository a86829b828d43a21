#include "app/windowsize.h"

#include "app/mainlook.h"
#include "app/mainwindow.h"
#include "look/cardload.h"
#include "look/cardnames.h"
#include "look/graphics.h"
#include "look/mainfonts.h"
#include "look/qorcardsbutton.h"
#include "platform/numeric.h"
#include "state/notice.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/tableview.h"
#include "words/words.h"

void ApplyWindowSize(TForm1& form)
{
    SharedState& s = form.state();
    const QSize screen = screenSize()();
    // 1. The size, or the largest that fits the screen.
    const int fitting = FittingWindowSize(s.WindowSizeMode, screen);
    if (fitting != validWindowSize(s.WindowSizeMode))
        showNotice(Qor_1_Options::WindowDoesNotFit[s.Language],
                   Qor_1_Options::WindowSizes[fitting - 1][s.Language]);
    s.WindowSizeMode = static_cast<std::uint8_t>(fitting);
    const QSize full(screen.width(), screen.height() - CaptionHeight);
    const WindowGeometry g = WindowSizeGeometry(fitting, full, cards::isWideDeck(s.DeckIndex));
    s.BaseWidth = g.width;
    s.BaseHeight = g.height;
    s.WindowScaleX = g.scaleX;
    s.WindowScaleY = g.scaleY;
    s.WindowScale = g.scale;
    form.setFixedSize(g.width, g.height);
    // 2. Backgrounds, fonts and the menu screen at the new size.
    LoadGraphics(s, s.InterfaceLook == 1);
    ApplyMainFonts(form);
    if (!s.TitleMode) ShowMainScreen(form.menu, 0);
    // 3-4. The card size and the pictures at it.
    s.CardHeight = g.cardHeight;
    s.CardPictureMode = g.pictureMode;
    if (!LoadDeck(s)) s.DeckIndex = 0;
    if (!LoadBacks(s)) s.BackFamily = 0;
    // 5. Games are recorded only in the small window.
    if (s.WindowSizeMode != 1) s.SaveGamesAsGif = false;
}
