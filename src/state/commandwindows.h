#pragma once
// The windows the main window's commands open that live in other parts of the program: one hook
// each, empty until the window is there, so that the command then does nothing past its sound.
// InstallServices fills them in (how hooks plug in: state/appservices.h).
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

class QWidget;

namespace app {

// A hint balloon at a control: arrow position 1..4, title and text (lines joined by "\n\r").
struct HintBalloon
{
    int arrow = 2;
    QString title, text;
};

struct CommandWindows
{
    // The history window, opened from the menu (its two opening flags set).
    std::function<void(QWidget* parent)> OpenHistory;
    // The local Top Ten of the plain look.
    std::function<void(QWidget* parent)> OpenLocalTopTen;
    // The World Top Ten reader in a mode: 2, 3 or 4 the on-line tables, 6 the local list of
    // single play, 7 that of network play.
    std::function<void(QWidget* parent, std::uint8_t mode)> OpenServerRead;
    // The world statistics, and the local statistics of single play.
    std::function<void(QWidget* parent)> OpenWorldStatistics;
    std::function<void(QWidget* parent)> OpenLocalStatistics;
    // The games chat, and whether it is open now.
    std::function<void(QWidget* parent)> OpenChatWindow;
    std::function<bool()> ChatWindowShown = [] { return false; };
    // The on-line tournament lobby; the own seat's tournament score and rating.
    std::function<void(QWidget* parent)> OpenTourLobby;
    std::function<std::pair<int, int>()> OwnTourScoreRating = [] { return std::pair<int, int>{0, 0}; };
    // The card flight speed, the general score (of shared().Count) and the zone map.
    std::function<void(QWidget* parent)> OpenSpeed;
    std::function<void(QWidget* parent)> OpenGeneralScore;
    std::function<void(QWidget* parent)> OpenZoneMap;
    // The name change of the running match.
    std::function<void(QWidget* parent)> ChangeNameAndPassword;
    // Hint balloons: one at a control, a seat player's avatar balloon (kind 0..2), all closed.
    std::function<void(QWidget* at, const HintBalloon& hint)> ShowHint;
    std::function<void(QWidget* at, const QString& nick, int kind)> ShowAvatarBalloon;
    std::function<void()> CloseBalloons = [] {};
};

// Runs a hook when it is there.
template <typename Hook, typename... Args> void callIfSet(const Hook& hook, Args&&... args)
{
    if (hook) hook(std::forward<Args>(args)...);
}

} // namespace app
