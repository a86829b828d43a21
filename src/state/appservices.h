#pragma once
// How a new window or service plugs in. A lower layer that calls up to something built later (a
// window, a web service, the sound) or to the desktop declares one struct of std::function hooks,
// reached through one accessor:
//   platform::services()   platform/services.h   the link opener
//   sharedServices()       state/services.h      the notice dialog, the skinned button's pictures
//   records::services()    records/services.h    the deal-statistics upload, the login sockets
//   extras::services()     extras/extrassettings.h  the extras' touch effect
//   mainScreenServices()   view/mainscreen.h     the menu screen's decorations
//   app::services()        state/appservices.h   what the windows call in the program (sounds,
//                          balloons, the touch effect, the speed window, the lobby's World Top
//                          Ten) and the open options dialog's cursors (below)
// Every hook has a default that does nothing (or answers "not available", or does the plain
// thing that needs no later part: log the notice, open the link on the desktop, read the own
// pictures), so the game and every test run without the later parts. The program fills the hooks
// in once, in InstallServices (app/installservices.h), after the main window is built and before
// it is shown; a new window or service adds its hooks to its subsystem's struct and its filling
// to InstallServices. A test assigns the hooks it watches and puts the defaults back by
// assigning a fresh struct. The main window's own code calls the later parts through the
// window's calls (app/appcalls.h), an object the window owns and a test replaces. The engine
// has no Qt and no hooks of this kind: it reports through its observer (engine/observer.h),
// which the main window owns and hands on.
#include <QString>
#include <functional>

class QWidget;

namespace app {

// The tournament lobby.
struct NetplayServices
{
    // The lobby's rankings in the picture look: the World Top Ten at the tournament's category.
    // Unset, the lobby opens the tournament Top Ten of its own.
    std::function<void(QWidget* parent)> ShowTournamentWorldTopTen;
};

// Sounds, the title tune and the radio's settings.
struct SoundServices
{
    std::function<void(const QString& name)> PlaySound = [](const QString&) {};
    std::function<void()> PlayTitleTune = [] {};
    std::function<void()> StopTitleTune = [] {};
    std::function<void()> LoadRadioSettings = [] {};
};

// Balloons, the touch effect and the windows the options open.
struct DialogServices
{
    std::function<void(QWidget* at, const QString& title, const QString& text)> ShowBalloon =
        [](QWidget*, const QString&, const QString&) {};
    std::function<void(QWidget* control)> TouchEffect = [](QWidget*) {};
    // The options dialog's half of ApplyCursors.
    std::function<void()> ApplyOptionsCursors = [] {};
    // The card flight speed window.
    std::function<void(QWidget* parent)> OpenSpeed = [](QWidget*) {};
};

struct Services
{
    NetplayServices net;
    SoundServices sound;
    DialogServices dialogs;
};

// The program's one set of the groups above.
Services& services();

} // namespace app
