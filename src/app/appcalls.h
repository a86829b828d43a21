#pragma once
// What the main window's own code calls in the parts it plugs in: the club's web services, the
// sockets of network play, the sound, its dialogs and the windows of its commands. The main
// window owns one of these (TForm1::calls()) and hands it to the code that calls them. Every
// call here does nothing (or answers "not available"), so that a main window built by a test
// runs without the later parts; InstallServices gives the window the program's own calls
// (app/programcalls.h), and a test that watches a call gives it a fake of its own.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>

class QWidget;
namespace online {
struct AccountData;
}

namespace app {

// A hint balloon at a control: arrow position 1..4, title and text (lines joined by "\n\r").
struct HintBalloon
{
    int arrow = 2;
    QString title, text;
};

class AppCalls
{
  public:
    virtual ~AppCalls() = default;

    // The club's web services (account, statistics, rated games, World Top Ten).
    // Start report; true when the service answered. first: the first start on this machine.
    // Runs on a worker thread of the start-up.
    virtual bool StatSendStarts(bool /*first*/) { return false; }
    // Reads "QorUser.qor" and signs in; true when the account is signed in. Runs on a worker
    // thread of the start-up and fills `into`, a copy of the account, in place of the shared one.
    virtual bool LoginFromUserFile(online::AccountData& /*into*/) { return false; }
    virtual void PostGameResult(int /*score*/, int /*cycleScore*/) {}
    virtual void StatSendCounters(const std::array<int, 12>& /*counters*/) {}
    // Books a rated game for the signed-in account; false when the booking failed.
    virtual bool BeginRatedGame() { return false; }
    // The end of a rated cycle: submission, prize and the end-of-cycle window.
    virtual void FinishRatedCycle() {}
    // The World Top Ten submission window at the end of a club cycle.
    virtual void ShowServerWrite(int /*cycleScore*/) {}

    // Local network and tournament play. The table's texts out (app/tablesession.h): the local
    // network's relay, a frame to the tournament's table server, the host's "b" deal message to
    // its guests.
    virtual void RelayText(const QByteArray& /*text*/) {}
    virtual void SendTourFrame(const QByteArray& /*frame*/) {}
    virtual void SendDealToGuests(const QByteArray& /*message*/) {}
    virtual void CloseSockets() {}
    // The tournament lobby over the main window, again after a tournament match.
    virtual void ShowTournamentLobby(QWidget* /*parent*/) {}
    // The start of a tournament deal: the four seat players from the lobby.
    virtual void LoadSeatPlayers() {}

    // Sounds and music.
    virtual void SayCard(const QByteArray& /*cardCode*/) {}
    virtual void StartMusic() {}
    // The music buttons drawn again over the picture now under them (the table's at a deal).
    virtual void DrawMusicPanels() {}
    // The current station's stream starts.
    virtual void StartRadio() {}
    virtual void ShutdownAudio() {}

    // Dialogs and the window's size.
    // The end-of-cycle results window.
    virtual void ShowEndGame() {}
    virtual void ApplyWindowSize() {}
    // The recording of a deal as a GIF: begun by the start of a deal, a frame at each step, saved
    // at its end, when the game is left and when the window closes during a game.
    virtual void StartGifRecording() {}
    virtual void CaptureGifFrame() {}
    virtual void SaveGif() {}
    // The about box and the support dialog, modal over the main window.
    virtual void ShowAbout(QWidget* /*parent*/) {}
    virtual void ShowThank(QWidget* /*parent*/) {}

    // The windows of the main window's commands; without them a command does nothing past its
    // sound.
    // The history window, opened from the menu (its two opening flags set).
    virtual void OpenHistory(QWidget* /*parent*/) {}
    // The local Top Ten of the plain look.
    virtual void OpenLocalTopTen(QWidget* /*parent*/) {}
    // The World Top Ten reader in a mode: 2, 3 or 4 the on-line tables, 6 the local list of
    // single play, 7 that of network play.
    virtual void OpenServerRead(QWidget* /*parent*/, std::uint8_t /*mode*/) {}
    // The world statistics, and the local statistics of single play.
    virtual void OpenWorldStatistics(QWidget* /*parent*/) {}
    virtual void OpenLocalStatistics(QWidget* /*parent*/) {}
    // The games chat.
    virtual void OpenChatWindow(QWidget* /*parent*/) {}
    // The on-line tournament lobby; the own seat's tournament score and rating.
    virtual void OpenTourLobby(QWidget* /*parent*/) {}
    virtual std::pair<int, int> OwnTourScoreRating() { return {0, 0}; }
    // The general score (of the state's Count) and the zone map.
    virtual void OpenGeneralScore(QWidget* /*parent*/) {}
    virtual void OpenZoneMap(QWidget* /*parent*/) {}
    // The name change of the running match.
    virtual void ChangeNameAndPassword() {}
    // Hint balloons: one at a control, a seat player's avatar balloon (kind 0..2), all closed.
    virtual void ShowHint(QWidget* /*at*/, const HintBalloon& /*hint*/) {}
    virtual void ShowAvatarBalloon(QWidget* /*at*/, const QString& /*nick*/, int /*kind*/) {}
    virtual void CloseBalloons() {}
};

} // namespace app
