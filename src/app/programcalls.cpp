/*
 * Passes the main window's calls on to the functions that do the work, picking from the window the
 * state, settings and stores each one needs. No result is kept here: what changes lies in the
 * window's own objects. Many methods share their name with the function they call. Inside the
 * class the plain name would find the method, so app:: or a leading :: must stay in front of such
 * calls.
 */
#include "app/programcalls.h"

#include "app/changename.h"
#include "app/lantable.h"
#include "app/mainwindow.h"
#include "app/ratedcalls.h"
#include "app/screencalls.h"
#include "app/seatplayers.h"
#include "app/tourtable.h"
#include "app/windowsize.h"
#include "extras/radio.h"
#include "look/cardcode.h"
#include "look/sounds.h"
#include "online/accountclient.h"
#include "online/startuplogin.h"
#include "online/userfile.h"
#include "online/webclient.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/gifcapture.h"
#include "view/hintballoon.h"
#include "windows/club/chatwindow.h"
#include "windows/club/worldtopten.h"
#include "windows/club/worldtopteninput.h"
#include "windows/extras/aboutbox.h"
#include "windows/extras/supportdialog.h"
#include "windows/match/endofcycle.h"
#include "windows/match/generalscore.h"
#include "windows/match/zonemap.h"
#include "windows/records/historywindow.h"
#include "windows/records/toptenwindow.h"
#include "windows/statistics/statwindow.h"
#include "windows/statistics/worldstatwindow.h"
#include "windows/tournament/tourlobby.h"
#include "windows/tournament/tourlobbyrules.h"

namespace app {

// The flag and the result pass through unchanged; the settings are read from the window at each
// call.
bool ProgramCalls::StatSendStarts(bool first)
{
    return SendStarts(m_form.state(), m_form.webServices(), first);
}

// With a web client of its own, since the window's is not for two threads.
bool ProgramCalls::LoginFromUserFile(online::AccountData& into)
{
    // The client lives only for this call. The account goes into the caller's object and not into
    // the window's, so the caller decides when to take it over.
    online::WebClient client(m_form.webServices().Timeouts);
    return online::LoginFromUserFile(client, m_form.onlineSettings(),
                                     online::accountAddress(m_form.state().AccountAddress),
                                     online::userFilePath(), into);
}

void ProgramCalls::PostGameResult(int score, int cycleScore)
{
    app::PostGameResult(m_form, score, cycleScore);
}

void ProgramCalls::StatSendCounters(const std::array<int, 12>& counters)
{
    SendCounters(m_form.state(), counters);
}

// StartMemberMatch opens the table only when this returns true.
bool ProgramCalls::BeginRatedGame()
{
    return app::BeginRatedGame(m_form);
}

void ProgramCalls::FinishRatedCycle()
{
    app::FinishRatedCycle(m_form);
}

// The function called here lies in the global namespace, unlike FinishRatedCycle above, which lies
// in app.
void ProgramCalls::ShowServerWrite(int cycleScore)
{
    ::ShowServerWrite(m_form.state(), m_form.account(), &m_form, cycleScore);
}

void ProgramCalls::RelayText(const QByteArray& text)
{
    RelayLanText(m_form, text);
}

// The frame goes out through the same table object from which LoadSeatPlayers reads the players.
void ProgramCalls::SendTourFrame(const QByteArray& frame)
{
    tourTable(m_form).send(frame);
}

void ProgramCalls::SendDealToGuests(const QByteArray& message)
{
    SendLanDeal(m_form, message);
}

void ProgramCalls::CloseSockets()
{
    CloseLanSockets(m_form);
}

// OpenTourLobby ends here as well, so both calls show the same lobby with the same stored state.
void ProgramCalls::ShowTournamentLobby(QWidget* parent)
{
    app::ShowTournamentLobby(parent, m_form.state(), m_form.webServices(), m_form.account(),
                             m_form.tourLobby(), m_form.tourTopKind());
}

// NewKon calls this at a tournament table, after the deal is counted and before the shuffle. The
// account's photos are handed over as one of the sources.
void ProgramCalls::LoadSeatPlayers()
{
    app::LoadSeatPlayers(m_form.state(), m_form.session().flow(),
                         clubSeatPlayerSources(m_form.state(), m_form.webServices(), m_form.account().Photos),
                         4, tourTable(m_form).table());
}

void ProgramCalls::SayCard(const QByteArray& cardCode)
{
    // The sound setting is tested here, so callers can announce each card without asking first.
    // The code is turned into a TStr2 for the speaking function.
    if (m_form.state().SoundOn) ::SayCard(TStr2::fromBytes(cardCode), m_form.state().Language, false);
}

void ProgramCalls::StartMusic()
{
    app::StartMusic(m_form);
}

void ProgramCalls::DrawMusicPanels()
{
    app::DrawMusicPanels(m_form);
}

// Starts from the same Radio settings that ShutdownAudio hands to the store at the end.
void ProgramCalls::StartRadio()
{
    extras::StartRadio(m_form.state().Radio);
}

// The radio's stream ends before its settings are written.
void ProgramCalls::ShutdownAudio()
{
    extras::StopRadio();
    m_form.radioStore().Save(m_form.state().Radio);
}

void ProgramCalls::ShowEndGame()
{
    ::ShowEndGame(&m_form, m_form.state(), m_form.session().flow());
}

void ProgramCalls::ApplyWindowSize()
{
    ::ApplyWindowSize(m_form);
}

// NewKon calls this at the end of its work when games are saved as GIF. The three GIF calls fetch
// the capture object through the window each time instead of keeping a pointer.
void ProgramCalls::StartGifRecording()
{
    gifCapture(m_form)->StartGifRecording();
}

void ProgramCalls::CaptureGifFrame()
{
    gifCapture(m_form)->CaptureGifFrame();
}

void ProgramCalls::SaveGif()
{
    gifCapture(m_form)->SaveGif();
}

// This and ShowThank get the window's extras object, so both dialogs work from the same data.
void ProgramCalls::ShowAbout(QWidget* parent)
{
    ShowFormAbout(m_form.state(), m_form.extras(), parent);
}

void ProgramCalls::ShowThank(QWidget* parent)
{
    ShowFormThank(m_form.state(), m_form.extras(), parent);
}

void ProgramCalls::OpenHistory(QWidget* parent)
{
    ShowHistory(parent, m_form.state(), m_form.records(), m_form.historyWindow());
}

void ProgramCalls::OpenLocalTopTen(QWidget* parent)
{
    ShowTopTen(parent, m_form.state());
}

// The mode is passed on unchanged; the caller chooses what is read.
void ProgramCalls::OpenServerRead(QWidget* parent, std::uint8_t mode)
{
    online::ui::ShowServerReadOn(m_form.state(), m_form.webServices(), m_form.account(), m_form.topTen(),
                                 parent, mode);
}

void ProgramCalls::OpenWorldStatistics(QWidget* parent)
{
    ShowGlobalStatistics(parent, m_form.state(), m_form.account());
}

void ProgramCalls::OpenLocalStatistics(QWidget* parent)
{
    ShowStatistics(parent, m_form.state(), m_form.webServices());
}

// The chat window is given the same newsChat state that the polls use for the signs.
void ProgramCalls::OpenChatWindow(QWidget* parent)
{
    online::ui::ShowChatWindow(m_form.state(), m_form.account(), m_form.menu.newsChat, parent);
}

void ProgramCalls::OpenTourLobby(QWidget* parent)
{
    ShowTournamentLobby(parent);
}

// The own standing as the lobby read it when the seat was taken: the score before the match.
std::pair<int, int> ProgramCalls::OwnTourScoreRating()
{
    // The pair holds the score first and the rating second. Both are plain integers, so a swapped
    // use would still compile.
    const online::TQorClient& own = m_form.tourLobby().OwnSeat;
    return {own.Score, own.Rating};
}

// This window is given the match flow, while the zone map below is given the current deal.
void ProgramCalls::OpenGeneralScore(QWidget* parent)
{
    ShowGeneralScore(parent, m_form.state(), m_form.session().flow());
}

void ProgramCalls::OpenZoneMap(QWidget* parent)
{
    ShowZoneMap(parent, m_form.state(), m_form.session().deal());
}

void ProgramCalls::ChangeNameAndPassword()
{
    app::ChangeNameAndPassword(m_form);
}

// The balloon's parts are passed on one by one; a new field in HintBalloon has no effect until it
// is added here.
void ProgramCalls::ShowHint(QWidget* at, const HintBalloon& hint)
{
    ShowMainBalloon(m_form.state(), at, hint.title, hint.text, hint.arrow);
}

// The kind of a name plate's balloon is its arrow.
void ProgramCalls::ShowAvatarBalloon(QWidget* at, const QString& nick, int kind)
{
    app::ShowAvatarBalloon(m_form.state(), m_form.session(), nick, kind, at);
}

void ProgramCalls::CloseBalloons()
{
    CloseHintBalloons();
}

} // namespace app
