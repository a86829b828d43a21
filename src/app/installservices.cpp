#include "app/installservices.h"

#include <QPushButton>
#include <memory>

#include "app/dealstatcalls.h"
#include "app/extrascalls.h"
#include "app/lanlogin.h"
#include "app/lantable.h"
#include "app/mainwindow.h"
#include "app/newschatcalls.h"
#include "app/programcalls.h"
#include "app/screencalls.h"
#include "app/tourtable.h"
#include "extras/extrassettings.h"
#include "extras/radio.h"
#include "look/qorcardsbutton.h"
#include "look/sounds.h"
#include "online/accountclient.h"
#include "platform/backgroundwork.h"
#include "records/services.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/remoteconfig.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/calendarpages.h"
#include "view/mainscreen.h"
#include "view/medals.h"
#include "view/newschat.h"
#include "view/sideicons.h"
#include "windows/club/accountlook.h"
#include "windows/club/profileeditor.h"
#include "windows/club/toptentables.h"
#include "windows/club/worldtopten.h"
#include "windows/common/noticedialog.h"
#include "windows/match/cardspeed.h"

namespace app {

namespace {

bool ownLineShown(const TForm1& form)
{
    return form.session().flow().AccountState >= SignedIn && !form.state().NetworkMode;
}

QString ownLine(const online::AccountData& a, int mode)
{
    return OwnAccountButtonText(a.User.Nick, a.Game.KonL, a.Game.Score, a.Game.Kon, a.Game.Rating, mode);
}

// The signed-in player's own record is read on a worker thread. The menu shows at once the
// record last read for that nick (else the club's line), and the answer when it comes, unless a
// newer read was asked for meanwhile or the player is no longer signed in under that nick.
void installOwnAccountLine(TForm1& form)
{
    struct Reads
    {
        int latest = 0;
        QString readFor; // the nick whose record a read brought
    };
    mainScreenServices().OwnAccountLine = [&form, reads = std::make_shared<Reads>()](int mode) {
        std::optional<QString> now;
        if (!ownLineShown(form)) return now;
        const online::AccountData& a = form.account();
        if (reads->readFor == a.User.Nick) now = ownLine(a, mode);
        const int read = ++reads->latest;
        form.background().run(
            [address = online::accountAddress(form.state().AccountAddress), nick = a.User.Nick,
             password = a.User.Pw, key = a.AccountGameKey, previous = a.Game,
             timeouts = form.webServices().Timeouts] {
                online::WebClient client(timeouts);
                return online::ReadGame(client, address, nick, password, key, previous);
            },
            [&form, reads, read, mode, nick = a.User.Nick](const online::GameResult& r) {
                online::AccountData& own = form.account();
                // A failed read leaves the record as it was: its reset values are nobody's record.
                if (!r.ok || read != reads->latest || !ownLineShown(form) || own.User.Nick != nick) return;
                own.Game = r.game;
                reads->readFor = nick;
                if (form.menu.screen.MenuShown && form.menu.Button[5])
                    form.menu.Button[5]->setText(ownLine(own, mode));
            });
        return now;
    };
}

} // namespace

void InstallServices(TForm1& form)
{
    // The notice dialog of the shared subsystem.
    sharedServices().ShowNotice = [&form](const QString& line1, const QString& line2, const QString& line3) {
        ShowLink(form.linkLines(), line1, line2, line3);
    };
    // The sounds and the title tune.
    SoundServices& sound = services().sound;
    sound.PlaySound = [&form](const QString& name) { PlayResourceSound(name, false, form.state().SoundOn); };
    sound.PlayTitleTune = [&form] { PlayMidi(true, form.MediaPlayer1()); };
    sound.StopTitleTune = [&form] { PlayMidi(false, form.MediaPlayer1()); };
    // The sockets of the local-network game.
    InstallLanTable(form);
    // The connection of a tournament table.
    InstallTourTable(form);
    // The radio's settings at start. The station list may come from the network: it is fetched
    // on a worker thread, and the radio icon of a menu already drawn follows.
    sound.LoadRadioSettings = [&form] {
        form.background().run(
            [&store = form.radioStore(), fromServer = form.state().RadioListFromServer] {
                return store.StationListReady(fromServer);
            },
            [&form](bool listReady) {
                form.radioStore().LoadWith(form.state().Radio, listReady);
                if (form.menu.screen.MenuShown) ShowRadioIcon(form.menu);
            });
    };
    extras::services().TouchEffect = [](QWidget* control) { services().dialogs.TouchEffect(control); };
    InstallLanLogin(form.state(), form, form.lanHost(), form.lanGuest());
    InstallDealStatistics(form.state(), form.webServices());
    // The card flight speed, from the menu and the options.
    services().dialogs.OpenSpeed = [&form](QWidget* parent) { ShowSpeedDialog(parent, form.state()); };
    // The World Top Ten at the tournament's category, for the lobby's rankings.
    services().net.ShowTournamentWorldTopTen = [&form](QWidget* parent) {
        form.calls().OpenServerRead(parent, online::ui::TournamentCategory);
    };
    // The calendar pages of today.
    mainScreenServices().MakeCalendarPages = [](const QString& font, int daySize, int monthSize, int language,
                                                TInfoCal& info, int& pageCount) {
        return extras::MakeCalendarPages(font, daySize, monthSize, language, info, pageCount,
                                         QDate::currentDate());
    };
    // The account windows, the account lamp and the own account's member button.
    online::ui::UiServices& account = online::ui::uiServices();
    account.TouchEffect = [](QWidget* control) { services().dialogs.TouchEffect(control); };
    account.PlaySound = [](const QString& name) { services().sound.PlaySound(name); };
    account.OpenProfileEditor = [&form](QWidget* parent) {
        ShowProfileEditor(form.state(), form.webServices(), form.account(), form.accountDialog(), parent,
                          form.session().flow().AccountState);
    };
    // The side icons with the account lamp, the radio set, and the news and chat signs with
    // their checks against the club's server.
    MainScreenServices& screen = mainScreenServices();
    screen.ShowSideIcons = [&form] {
        ShowSideIcons(form.menu, form.session().flow().AccountState, !form.news().storeLink.isEmpty());
    };
    screen.ShowRadioAndMusic = [&form] { ShowRadioIcon(form.menu); };
    screen.DrawBanners = [&form] { DrawEliteBanner(form.menu, form.state().NetworkMode); };
    WatchRadioStations(form.state(), &form, [&form] {
        if (form.menu.screen.MenuShown) ShowRadioIcon(form.menu);
    });
    screen.ShowMedals = [&form] {
        const SharedState& s = form.state();
        ShowMedals(form.menu, s.NewButtons, s.InterfaceLook, s.WindowScale);
    };
    screen.ShowNewsChatSigns = [&form] {
        ShowNewsChatSigns(form.menu, form.menu.newsChat.NewsPending, form.menu.newsChat.ChatPending);
    };
    InstallNewsChatChecks(form);
    // GIF capture, clock and counter, music, balloons, touch effect.
    InstallScreenServices(form);
    installOwnAccountLine(form);
    // The windows, web services, sockets and sounds the window's own code calls.
    form.setCalls(std::make_unique<ProgramCalls>(form));
}

void RemoveServices()
{
    sharedServices() = SharedServices{};
    services() = Services{};
    records::services() = records::Services{};
    extras::services() = extras::Services{};
    mainScreenServices() = MainScreenServices{};
    online::ui::uiServices() = online::ui::UiServices{};
}

} // namespace app
