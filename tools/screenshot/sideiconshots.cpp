/*
 * Builds the main screen's controls on a bare window, without the main window itself, and lets
 * ShowMainScreen lay them out. The side icons, radio and news sign are reached through the global
 * mainScreenServices(), which writeShot fills with calls on its own controls and empties again
 * after the shot.
 */
#include "sideiconshots.h"

#include <QDir>
#include <QTimer>
#include <QWidget>

#include "look/graphics.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "shotfile.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "view/mainscreen.h"
#include "view/newschat.h"
#include "view/sideicons.h"
#include "words/wordrow.h"

namespace {

// The menu's controls on a window, as the main window makes them.
void makeControls(QWidget& window, MainScreenControls& c)
{
    c.window = &window;
    c.Image1 = new PictureBox(&window);
    c.Image1->place(window.rect());
    const auto button = [&window] { return new TQorCardsButton(&window); };
    const auto picture = [&window] { return new PictureBox(&window); };
    // Button and Panel are filled from 1, so index 0 is left alone in both.
    for (std::size_t k = 1; k <= 6; ++k)
        c.Button[k] = button();
    for (std::size_t k = 1; k <= 4; ++k)
        c.Panel[k] = button();
    c.Button9 = button();
    c.Button10 = button();
    c.Button11 = button();
    c.BHistory = button();
    c.BMode = button();
    for (PictureBox** box : {&c.ImTitle, &c.ImCaption, &c.ImElite, &c.ImageSvLeft, &c.ImageSvRight, &c.ImCalL,
                             &c.ImCalR, &c.ImAc, &c.ImageAdvL1, &c.ImageAdvL2, &c.ImageAdvL3, &c.ImageAdvR1,
                             &c.ImageAdvR2, &c.ImageAdvR3, &c.ImHp, &c.ImTR, &c.ImRadio, &c.ImNews})
        *box = picture();
    c.RxGIFAnNews = new GifSign(&window);
    c.RxGIFAnChat = new GifSign(&window);
    // The timer is no widget, so the hiding loop below passes it by; the window still owns and
    // deletes it.
    c.TimerCal = new QTimer(&window);
    // Hidden until the screen shows them, as on the main window.
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
}

// Width, height and scale must agree: 760 x 500 goes with 1.0, 1520 x 1000 with 2.0. The scale and
// language stay set in the state afterwards.
bool writeShot(SharedState& s, const QString& folder, int width, int height, double scale, int language)
{
    s.WindowScaleX = s.WindowScaleY = s.WindowScale = scale;
    s.Language = static_cast<std::uint8_t>(language);
    s.Radio.CanUse = true;
    s.Radio.Enabled = false;
    s.Radio.Name = QStringLiteral("Radio Jazz");
    LoadGraphics(s, false);
    QWidget window;
    window.setFixedSize(width, height);
    MainScreenControls c{s};
    makeControls(window, c);
    MainScreenServices& screen = mainScreenServices();
    // These calls hold c by reference, so they must not be left in the global table once this
    // function returns. They are in place before ShowMainScreen runs.
    screen.ShowSideIcons = [&c] { ShowSideIcons(c, 2, true); };
    screen.ShowRadioAndMusic = [&c] { ShowRadioIcon(c); };
    // Answers within the call itself, so the picture waits for no server.
    screen.CheckNews = [](const MainScreenServices::CheckDone& done) { done(true); };
    screen.ShowNewsChatSigns = [&c] { ShowNewsChatSigns(c, c.newsChat.NewsPending, c.newsChat.ChatPending); };
    window.show();
    ShowMainScreen(c, 0);
    const QString file = QDir(folder).filePath(
        QStringLiteral("sideicons-%1x%2-%3.png").arg(width).arg(height).arg(PictureLanguageCode[language]));
    const bool ok = saveShot(window, file);
    mainScreenServices() = {};
    // The radio goes back to its default values, not to those the caller had.
    s.Radio = TRadio{};
    return ok;
}

} // namespace

bool writeSideIconShots(SharedState& state, const QString& folder)
{
    bool ok = true;
    for (const int language : {0, 1}) {
        ok = writeShot(state, folder, 760, 500, 1.0, language) && ok;
        ok = writeShot(state, folder, 1520, 1000, 2.0, language) && ok;
    }
    return ok;
}
