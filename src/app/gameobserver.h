#pragma once
// The game's observer: the table view's own, with the main window's decorations (name plates,
// deal frame, score boards), the hand mark, the statistics file and the block on card clicks
// while a card lands.
#include "view/tableobserver.h"

class TForm1;

class GameObserver : public TableObserver
{
  public:
    explicit GameObserver(TForm1& form);
    // With the table view's pacer and sound player (tests).
    GameObserver(TForm1& form, FlightPacer& pacer, SoundPlayer sound);

    void UpdateBiddingBox(engine::CallCode maxBid) override;
    void DrawDealFrame() override;
    void DrawSeatPlate(engine::Position p, bool leaderMark) override;
    void CardToTable(engine::Position p, int slot, engine::Card card, bool faceUp) override;
    void DrawScoreBoard(engine::Side side, int score, int tricksWanted, int tricksTaken) override;
    void CaptureGifFrame() override;
    void RecordStatistics(const engine::StatIncrements& increments) override;

  private:
    TForm1& m_form;
};
