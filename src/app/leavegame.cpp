#include "app/leavegame.h"

#include <QTimer>

#include "app/gameloop.h"
#include "app/gametimer.h"
#include "app/mainwindow.h"
#include "app/menustart.h"
#include "app/tourtable.h"
#include "engine/dealstate.h"
#include "look/pictures.h"
#include "netplay/tourlink.h"
#include "platform/midiplayer.h"
#include "records/clubfile.h"
#include "records/recordsstate.h"
#include "records/settingsfile.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/calendarsetup.h"
#include "view/mainscreen.h"
#include "view/tableview.h"
#include "windows/match/leavequestion.h"
#include "words/words.h"

namespace app {
namespace {

void openSound()
{
    services().sound.PlaySound(QStringLiteral("WOpenFo"));
}

void saveGifOfMatch(TForm1& form)
{
    if (form.session().deal().GameRunning && form.state().SaveGamesAsGif) form.calls().SaveGif();
}

// Club play forgets the player who left: the member line goes from the file of the mode.
void removeMemberLine(const TForm1& form)
{
    if (form.session().atTournamentTable()) return;
    const SharedState& s = form.state();
    const int slot = form.records().PlayerSlot;
    DeleteClubMember(s, clubFilePath(s), slot, s.PlayerName);
}

void leaveTournamentTable(TForm1& form)
{
    if (auto* table = form.findChild<TourTable*>(QString(), Qt::FindDirectChildrenOnly)) {
        table->countdownTimer().stop();
        table->link().close();
    }
    form.session().flow().TourGame = 0;
}

void freePictures(TForm1& form)
{
    PictureCaches& p = pictures();
    p = PictureCaches{};
    form.TableBackground = QImage();
    for (QImage& page : form.menu.calendar.CalendarInfo.TB)
        page = QImage();
    form.menu.PngMenu1 = QImage();
    form.menu.PngMenu2 = QImage();
}

} // namespace

bool GameOn(const GameFlow& flow)
{
    return flow.screen == Screen::Table;
}

void QuitClick(TForm1& form)
{
    // 1-2. Only a game is left, and only when the player says so.
    openSound();
    if (!GameOn(form.session().flow())) return;
    const int lang = form.state().Language;
    if (!AskLeave(&form, form.state(),
                  UWords::LeaveToMainMenu[lang] + QLatin1Char('\n') + UWords::DataWillBeLost[lang]))
        return;
    engine::DealState& d = form.session().deal();
    const bool auction = callingPosition(d.GamePhase) != engine::Position::None;

    // 3-4. The GIF of the match, the menu pictures, the member line; a rated game is abandoned.
    saveGifOfMatch(form);
    RedrawMainScreen(form.menu);
    removeMemberLine(form);
    if (form.session().flow().AccountState == RatedGame) form.session().flow().AccountState = SignedIn;

    // 5. The table goes and the connections close.
    form.table->HideTable();
    d.GameRunning = false;
    if (form.state().NetworkMode) form.calls().CloseSockets();
    if (form.session().atTournamentTable()) leaveTournamentTable(form);

    // 6-7. The menu with its tune; the bidding box of a running auction goes.
    EnterMainMenu(form);
    if (form.state().MusicOn) services().sound.PlayTitleTune();
    if (auction) CloseBiddingBox(form);
    form.MConv->setEnabled(false);
}

bool FormCloseQuery(TForm1& form)
{
    const bool game = GameOn(form.session().flow());
    const int lang = form.state().Language;
    if (game) {
        openSound();
        if (!AskLeave(&form, form.state(),
                      UWords::LeaveGame[lang] + QLatin1Char(' ') + UWords::DataWillBeLost[lang]))
            return false;
    }
    StopWindowTimers(form);
    CloseBiddingBox(form);
    saveGifOfMatch(form);
    form.MediaPlayer1().stop();
    // A run that never read the settings does not replace them with the defaults.
    if (form.startupDone()) SaveOptions(form.state());
    if (game) removeMemberLine(form);
    freePictures(form);
    return true;
}

void StopWindowTimers(TForm1& form)
{
    form.Timer1->stop();
    for (GameTimer* timer : form.findChildren<GameTimer*>())
        timer->stop();
    for (QTimer* timer : form.findChildren<QTimer*>())
        timer->stop();
}

} // namespace app
