/*
 * Gives the main window its working set of calls: a class that fills in the AppCalls interface and
 * holds nothing but a reference to the window. Code such as NewKon reaches the calls through
 * form.calls(), so it need not include the headers of the windows and services behind them.
 */
#pragma once
// The program's own calls of the main window (app/appcalls.h): each one opens the window or
// runs the service it names. InstallServices gives them to the window once the parts they use
// are built.
#include "app/appcalls.h"

// A forward declaration is enough, since only a reference is held here; the full type is needed in
// the source file.
class TForm1;

namespace app {

// Does not own the window, which must outlive this object.
class ProgramCalls : public AppCalls
{
  public:
    // Only stores the reference, so building the object uses no part of the window; the calls
    // themselves do.
    explicit ProgramCalls(TForm1& form) : m_form(form) {}

    // With override, a signature that no longer matches AppCalls stops the build instead of
    // silently adding a new method.
    bool StatSendStarts(bool first) override;
    bool LoginFromUserFile(online::AccountData& into) override;
    void PostGameResult(int score, int cycleScore) override;
    void StatSendCounters(const std::array<int, 12>& counters) override;
    bool BeginRatedGame() override;
    void FinishRatedCycle() override;
    void ShowServerWrite(int cycleScore) override;

    void RelayText(const QByteArray& text) override;
    void SendTourFrame(const QByteArray& frame) override;
    void SendDealToGuests(const QByteArray& message) override;
    void CloseSockets() override;
    void ShowTournamentLobby(QWidget* parent) override;
    void LoadSeatPlayers() override;

    void SayCard(const QByteArray& cardCode) override;
    void StartMusic() override;
    void DrawMusicPanels() override;
    void StartRadio() override;
    void ShutdownAudio() override;

    void ShowEndGame() override;
    void ApplyWindowSize() override;
    void StartGifRecording() override;
    void CaptureGifFrame() override;
    void SaveGif() override;
    void ShowAbout(QWidget* parent) override;
    void ShowThank(QWidget* parent) override;

    void OpenHistory(QWidget* parent) override;
    void OpenLocalTopTen(QWidget* parent) override;
    void OpenServerRead(QWidget* parent, std::uint8_t mode) override;
    void OpenWorldStatistics(QWidget* parent) override;
    void OpenLocalStatistics(QWidget* parent) override;
    void OpenChatWindow(QWidget* parent) override;
    void OpenTourLobby(QWidget* parent) override;
    // Score first, then rating.
    std::pair<int, int> OwnTourScoreRating() override;
    void OpenGeneralScore(QWidget* parent) override;
    void OpenZoneMap(QWidget* parent) override;
    void ChangeNameAndPassword() override;
    void ShowHint(QWidget* at, const HintBalloon& hint) override;
    void ShowAvatarBalloon(QWidget* at, const QString& nick, int kind) override;
    void CloseBalloons() override;

  private:
    // Being a reference, it is bound once and cannot be moved to another window.
    TForm1& m_form;
};

} // namespace app
