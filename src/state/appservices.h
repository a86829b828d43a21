#pragma once
// How a new window or service plugs in. A subsystem that calls out to something built later (a
// window, a web service, the sound) or to the desktop declares one struct of std::function hooks,
// reached through one accessor:
//   platform::services()   platform/services.h   the link opener
//   sharedServices()       state/services.h     the notice dialog, the skinned button's pictures
//   records::services()    records/services.h    the deal-statistics upload, the login sockets
//   mainScreenServices()   view/mainscreen.h     the menu screen's decorations
//   app::services()        state/appservices.h        on-line, network play, sound, dialogs (below)
// Every hook has a default that does nothing (or answers "not available", or does the plain
// thing that needs no later part: log the notice, open the link on the desktop, read the own
// pictures), so the game and every test run without the later parts. The program fills the hooks
// in once, in InstallServices (app/installservices.h), after the main window is built and before
// it is shown; a new window or service adds its hooks to its subsystem's struct and its filling
// to InstallServices. A test assigns the hooks it watches and puts the defaults back by
// assigning a fresh struct. The engine has no Qt and no hooks of this kind: it reports through
// its observer (engine/observer.h), which the main window installs with engine::setObserver.
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "state/commandwindows.h"

class QWidget;
namespace online {
struct AccountData;
}

namespace app {

// The club's web services (account, statistics, rated games, World Top Ten).
struct OnlineServices
{
    // Start report; true when the service answered. first: the first start on this machine.
    // Runs on a worker thread of the start-up.
    std::function<bool(bool first)> StatSendStarts = [](bool) { return false; };
    // Reads "QorUser.qor" and signs in; true when the account is signed in. Runs on a worker
    // thread of the start-up and fills `into`, a copy of the account, in place of the shared one.
    std::function<bool(online::AccountData& into)> LoginFromUserFile = [](online::AccountData&) {
        return false;
    };
    std::function<void(int score, int cycleScore)> PostGameResult = [](int, int) {};
    std::function<void(const std::array<int, 12>& counters)> StatSendCounters =
        [](const std::array<int, 12>&) {};
    // Books a rated game for the signed-in account; false when the booking failed.
    std::function<bool()> BeginRatedGame = [] { return false; };
    // The end of a rated cycle: submission, prize and the end-of-cycle window.
    std::function<void()> FinishRatedCycle = [] {};
    // The World Top Ten submission window at the end of a club cycle.
    std::function<void(int cycleScore)> ShowServerWrite = [](int) {};
};

// Local network and tournament play.
struct NetplayServices
{
    std::function<void(const QByteArray& text)> RelayText = [](const QByteArray&) {};
    std::function<void(const QByteArray& text)> SendTourFrame = [](const QByteArray&) {};
    // The host sends the "b" deal message to its guests.
    std::function<void(const QByteArray& message)> SendDealToGuests = [](const QByteArray&) {};
    std::function<void()> CloseSockets = [] {};
    // The tournament lobby over the main window, again after a tournament match.
    std::function<void(QWidget* parent)> ShowTournamentLobby = [](QWidget*) {};
    // The lobby's rankings in the picture look: the World Top Ten at the tournament's category.
    // Unset, the lobby opens the tournament Top Ten of its own.
    std::function<void(QWidget* parent)> ShowTournamentWorldTopTen;
    // The start of a tournament deal: the four seat players from the lobby.
    std::function<void()> LoadSeatPlayers = [] {};
};

// Sounds, the title tune and the music list.
struct SoundServices
{
    std::function<void(const QString& name)> PlaySound = [](const QString&) {};
    std::function<void(const QByteArray& cardCode)> SayCard = [](const QByteArray&) {};
    std::function<void()> PlayTitleTune = [] {};
    std::function<void()> StopTitleTune = [] {};
    std::function<void()> StartMusic = [] {};
    // The music buttons drawn again over the picture now under them (the table's at a deal).
    std::function<void()> DrawMusicPanels = [] {};
    std::function<void()> LoadRadioSettings = [] {};
    // The current station's stream starts.
    std::function<void()> StartRadio = [] {};
    std::function<void()> ShutdownAudio = [] {};
};

// Dialogs and small visual services of later parts.
struct DialogServices
{
    // The end-of-cycle results window.
    std::function<void()> ShowEndGame = [] {};
    std::function<void(QWidget* at, const QString& title, const QString& text)> ShowBalloon =
        [](QWidget*, const QString&, const QString&) {};
    // The same balloon with its arrow at a corner (0 top left, 1 top right, 2 bottom left, 3
    // bottom right), and the closing of every open balloon (a mouse leaving its control).
    std::function<void(QWidget* at, const QString& title, const QString& text, int arrowPosition)>
        ShowArrowBalloon = [](QWidget*, const QString&, const QString&, int) {};
    std::function<void()> CloseHintBalloons = [] {};
    std::function<void(QWidget* control)> TouchEffect = [](QWidget*) {};
    std::function<void()> ApplyWindowSize = [] {};
    std::function<void()> CaptureGifFrame = [] {};
    // The recording of a deal as a GIF: begun by the start of a deal, saved at its end, when the
    // game is left and when the window closes during a game.
    std::function<void()> StartGifRecording = [] {};
    std::function<void()> SaveGif = [] {};
    // The options dialog's half of ApplyCursors.
    std::function<void()> ApplyOptionsCursors = [] {};
    // The about box and the support dialog, modal over the main window.
    std::function<void(QWidget* parent)> ShowAbout = [](QWidget*) {};
    std::function<void(QWidget* parent)> ShowThank = [](QWidget*) {};
};

struct Services
{
    OnlineServices online;
    NetplayServices net;
    SoundServices sound;
    DialogServices dialogs;
    // The windows of the main window's commands (state/commandwindows.h).
    CommandWindows windows;
};

// The program's one set of the groups above.
Services& services();

} // namespace app
