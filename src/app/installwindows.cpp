#include "app/installwindows.h"

#include "app/changename.h"
#include "app/commandwindows.h"
#include "app/form1.h"
#include "app/ftour4.h"
#include "app/seatplayers.h"
#include "app/services.h"
#include "app/tourlobbyrules.h"
#include "app/ui/formconv.h"
#include "app/ui/formcount.h"
#include "app/ui/formspeed.h"
#include "online/ui/formchat.h"
#include "online/ui/formserverread.h"
#include "online/ui/formstat.h"
#include "online/ui/fstat.h"
#include "online/ui/toptentables.h"
#include "records/ui/fhistory.h"
#include "records/ui/formtopten.h"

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
    w.OpenGeneralScore = ShowGeneralScore;
    w.OpenZoneMap = ShowZoneMap;
    w.OpenChatWindow = online::ui::ShowChatWindow;
    w.ChatWindowShown = online::ui::ChatWindowShown;
    w.OpenTourLobby = ShowTournamentLobby;
    services().net.ShowTournamentWorldTopTen = [](QWidget* parent) {
        online::ui::ShowServerReadOn(parent, online::ui::TournamentCategory);
    };
    // The own standing as the lobby read it when the seat was taken: the score before the match.
    w.OwnTourScoreRating = [] {
        const online::TQorClient& own = tourLobby().OwnSeat;
        return std::pair<int, int>{own.Score, own.Rating};
    };
    w.ChangeNameAndPassword = [&form](QWidget*) { ChangeNameAndPassword(form); };
    w.SaveGameGif = [] { services().dialogs.SaveGif(); };
    w.ShowHint = [](QWidget* at, const HintBalloon& hint) {
        services().dialogs.ShowArrowBalloon(at, hint.title, hint.text, hint.arrow);
    };
    // The kind of a name plate's balloon is its arrow.
    w.ShowAvatarBalloon = [](QWidget* at, const QString& nick, int kind) {
        ShowAvatarBalloon(nick, kind, at);
    };
    w.CloseBalloons = [] { services().dialogs.CloseHintBalloons(); };
}

} // namespace app
