/*
 * Fills the table of window hooks that the main window's commands call, so those commands need not
 * know the window classes. Hooks that need nothing from the form are plain functions; the others
 * are lambdas that hold a reference to the form, which must therefore outlive them.
 */
#include "app/installwindows.h"

#include "app/changename.h"
#include "app/mainwindow.h"
#include "app/seatplayers.h"
#include "state/appservices.h"
#include "state/commandwindows.h"
#include "windows/club/chatwindow.h"
#include "windows/club/toptentables.h"
#include "windows/club/worldtopten.h"
#include "windows/match/cardspeed.h"
#include "windows/match/generalscore.h"
#include "windows/match/zonemap.h"
#include "windows/records/historywindow.h"
#include "windows/records/toptenwindow.h"
#include "windows/statistics/statwindow.h"
#include "windows/statistics/worldstatwindow.h"
#include "windows/tournament/tourlobby.h"
#include "windows/tournament/tourlobbyrules.h"

namespace app {

void InstallCommandWindows(TForm1& form)
{
    CommandWindows& w = services().windows;
    w.OpenHistory = ShowHistory;
    w.OpenLocalTopTen = ShowTopTen;
    w.OpenWorldStatistics = ShowGlobalStatistics;
    w.OpenLocalStatistics = ShowStatistics;
    w.OpenServerRead = online::ui::ShowServerReadOn;
    w.OpenSpeed = ShowSpeedDialog;
    // The flow, like the deal in the zone map's hook, is fetched from the session when the window
    // opens, so it is the current one and not that of the installation.
    w.OpenGeneralScore = [&form](QWidget* parent) { ShowGeneralScore(parent, form.session().flow()); };
    w.OpenZoneMap = [&form](QWidget* parent) { ShowZoneMap(parent, form.session().deal()); };
    w.OpenChatWindow = online::ui::ShowChatWindow;
    w.ChatWindowShown = online::ui::ChatWindowShown;
    w.OpenTourLobby = ShowTournamentLobby;
    services().net.ShowTournamentWorldTopTen = [](QWidget* parent) {
        online::ui::ShowServerReadOn(parent, online::ui::TournamentCategory);
    };
    // The own standing as the lobby read it when the seat was taken: the score before the match.
    w.OwnTourScoreRating = [] {
        // Read from the lobby at each call, since no seat need have been taken when the hooks are
        // installed.
        const online::TQorClient& own = tourLobby().OwnSeat;
        return std::pair<int, int>{own.Score, own.Rating};
    };
    // The widget passed in is not used: the dialog works on the main form.
    w.ChangeNameAndPassword = [&form](QWidget*) { ChangeNameAndPassword(form); };
    w.ShowHint = [](QWidget* at, const HintBalloon& hint) {
        services().dialogs.ShowArrowBalloon(at, hint.title, hint.text, hint.arrow);
    };
    // The kind of a name plate's balloon is its arrow.
    w.ShowAvatarBalloon = [&form](QWidget* at, const QString& nick, int kind) {
        // The hook takes the widget first, while the function wants it last and the flow before
        // the nick, so the arguments are reordered here.
        ShowAvatarBalloon(form.session().flow(), nick, kind, at);
    };
    w.CloseBalloons = [] { services().dialogs.CloseHintBalloons(); };
}

} // namespace app
