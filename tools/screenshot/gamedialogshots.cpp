/*
 * Draws each small game dialog over a grab of the main window and saves the result as a picture.
 * One main window serves the whole run: the outer loops change its size, language and look, and
 * for each combination writeLook fills the shared state, the game flow and the deal with sample
 * results and builds the dialogs from them. The values must be set before a dialog is built, and
 * they stay set afterwards.
 */
#include "gamedialogshots.h"

#include <QDir>
#include <QPainter>
#include <functional>

#include "app/mainlook.h"
#include "app/mainwindow.h"
#include "app/menustart.h"
#include "app/windowsize.h"
#include "engine/dealstate.h"
#include "platform/cp1251.h"
#include "shotfile.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/ratingrow.h"
#include "windows/match/cardspeed.h"
#include "windows/match/endofcycle.h"
#include "windows/match/generalscore.h"
#include "windows/match/zonemap.h"

namespace {

// The dialog drawn over the middle of the main window, as the player sees it; a dialog taller
// than the window stands out over its edges.
bool save(QWidget& main, QWidget& dialog, const QString& path)
{
    const QImage back = main.grab().toImage(), front = dialog.grab().toImage();
    // The canvas grows where the dialog is larger: a 760 by 500 window with a 400 by 600 dialog
    // gives 760 by 620, the window at y = 60 and the dialog at y = 10.
    QImage shot(back.size().expandedTo(front.size() + QSize(20, 20)), QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&shot);
        p.drawImage((shot.width() - back.width()) / 2, (shot.height() - back.height()) / 2, back);
        p.drawImage((shot.width() - front.width()) / 2, (shot.height() - front.height()) / 2, front);
    }
    return saveShot(shot, path);
}

// One end-of-cycle case: the kind of play, the places and the prize.
struct EndCase
{
    const char* name;
    int accountState, clubPlace, worldPlace, prize;
};
constexpr EndCase EndCases[] = {
    {"best", 1, 1, 0, 0}, {"ratedprize", 3, 0, 1, 25}, {"regret", 1, 0, 0, 0}, {"rated257", 3, 0, 257, 0}};

// With all set, seven pictures are written: speed, the four end cases, count and zone map. Without
// it the loop stops after the first end case, so four remain, and the order of EndCases decides
// which case that is.
bool writeLook(TForm1& main, const QString& folder, const QString& tag, bool all)
{
    bool ok = true;
    const auto shot = [&](QDialog& dialog, const QString& name) {
        dialog.show();
        ok = save(main, dialog,
                  QDir(folder).filePath(name + QLatin1Char('-') + tag + QStringLiteral(".png"))) &&
             ok;
        dialog.hide();
    };
    app::GameFlow& flow = main.session().flow();
    {
        TFormSpeed speed(main.state(), &main);
        shot(speed, QStringLiteral("speed"));
    }
    for (const EndCase& c : EndCases) {
        flow.AccountState = static_cast<std::uint8_t>(c.accountState);
        SharedState& s = main.state();
        s.EndPlace = c.clubPlace;
        s.EndScore = 1280;
        s.WorldPlace = c.worldPlace;
        s.WorldScore = 2150;
        s.CyclePrize = c.prize;
        TFormEndGame end(s, flow, &main);
        shot(end, QStringLiteral("endgame-") + QLatin1String(c.name));
        if (!all) break;
    }
    // The last end case left its own account state in the flow, so it is reset before the general
    // score is built.
    flow.AccountState = app::SignedOut;
    main.state().Count = FormatRatingRow({161, 0, 80, 0.42, 350, 1200, 160, 1, 0});
    {
        TFormCount count(main.state(), flow, &main);
        shot(count, QStringLiteral("count"));
    }
    engine::DealState& deal = main.session().deal();
    deal.DealCounter = 23;
    TFormConv zone(main.state(), deal, &main);
    shot(zone, QStringLiteral("zonemap"));
    return ok;
}

} // namespace

bool writeGameDialogShots(SharedState& s, const QString& folder)
{
    const ShotMainWindow main(s);
    s.GifAnimationOn = false; // the pictures stand on their known frames
    s.NetworkMode = false;
    // Four letters become four bytes in cp1251, then 16 spaces fill the name to 20.
    s.PlayerName = platform::toCp1251(QStringLiteral("Анна")).leftJustified(20, ' ');
    main->show();
    EnterMainMenu(*main);
    bool ok = true;
    for (const int size : {1, WindowSizeCount}) {
        s.WindowSizeMode = static_cast<std::uint8_t>(size);
        ApplyWindowSize(*main);
        for (const int language : {0, 1}) {
            s.Language = static_cast<std::uint8_t>(language);
            ApplyLanguage(*main);
            const QString lang = QLatin1String(language ? "ru" : "en");
            s.SkinnedDialogs = true;
            ok =
                writeLook(*main, folder, QStringLiteral("picture-%1-size%2").arg(lang).arg(size), true) && ok;
            for (const int style : {1, 2, 3}) {
                s.SkinnedDialogs = false;
                s.PlainCaptionStyle = static_cast<std::uint8_t>(style);
                ok = writeLook(*main, folder,
                               QStringLiteral("plain%1-%2-size%3").arg(style).arg(lang).arg(size),
                               style == 2) &&
                     ok;
            }
        }
    }
    return ok;
}
