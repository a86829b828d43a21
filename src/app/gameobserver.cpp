/*
 * Carries the engine's reports to the main window: some go to the table view's own observer first
 * and are then completed here, others go straight to the window's drawing, recording and
 * statistics calls.
 */
#include "app/gameobserver.h"

#include "app/cardclicks.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "engine/dealstate.h"
#include "records/statfile.h"
#include "state/appservices.h"
#include "view/tabledraw.h"

using namespace engine;

GameObserver::GameObserver(TForm1& form)
    : TableObserver(*form.table, form.pacer(),
                    [](std::string_view name) {
                        app::services().sound.PlaySound(
                            QString::fromLatin1(name.data(), qsizetype(name.size())));
                    }),
      m_form(form)
{
}

GameObserver::GameObserver(TForm1& form, FlightPacer& pacer, SoundPlayer sound)
    : TableObserver(*form.table, pacer, std::move(sound)), m_form(form)
{
}

void GameObserver::UpdateBiddingBox(CallCode maxBid)
{
    TableObserver::UpdateBiddingBox(maxBid);
    // The plates are redrawn after the base has updated the box.
    RefreshSeatPlates(*m_form.table);
}

void GameObserver::DrawDealFrame()
{
    DrawKonFrame(*m_form.table, true);
}

void GameObserver::DrawSeatPlate(Position p, bool leaderMark)
{
    DrawOnePlate(*m_form.table, p, leaderMark);
}

void GameObserver::CardToTable(Position p, int slot, Card card, bool faceUp)
{
    TableObserver::CardToTable(p, slot, card, faceUp);
    // Clicks made while the card flew or the computer thought play nothing.
    BlockCardInput();
}

void GameObserver::DrawScoreBoard(Side side, int score, int tricksWanted, int tricksTaken)
{
    DrawTablo(*m_form.table, toInt(side), score, tricksWanted, tricksTaken, false);
}

void GameObserver::CaptureGifFrame()
{
    // The scored deal's frame is the recording's last.
    m_form.calls().CaptureGifFrame();
    // Saving comes second, so the frame just captured is part of the file.
    m_form.calls().SaveGif();
}

void GameObserver::RecordStatistics(const StatIncrements& increments)
{
    const records::StatUpdate update = records::RecordDealStatistics(increments);
    // The state tested is the one found before this deal was recorded; anything but Valid is
    // reported to the player.
    if (update.before != records::StatFileState::Valid) ReportInvalidStatFile(m_form.state().Language);
}
