#pragma once
// Stand-in for the window side of the engine observer until the view subsystem's lands: what the
// rules report is drawn on the main window's table, sounded and recorded. Delete when the real
// one arrives.
#include "engine/observer.h"

class TForm1;

class TableObserver : public engine::Observer
{
public:
    explicit TableObserver(TForm1& form) : m_form(form) {}

    void UpdateBiddingBox(engine::CallCode maxBid) override;
    void DrawAuctionGrid() override;
    void DrawDealFrame() override;
    void DrawSeatPlate(engine::Position p, bool leaderMark) override;
    void DrawHand(engine::Position p, bool faceUp) override;
    void CardToTable(engine::Position p, int slot, engine::Card card, bool faceUp) override;
    void DrawScoreBoard(engine::Side side, int score, int tricksWanted, int tricksTaken) override;
    void GatherTrick(engine::Position winner) override;
    void ShowDealResult(const engine::DealScore& score) override;
    void SetEndOfDealButtons(const engine::EndOfDealButtons& buttons) override;
    void RecordStatistics(const engine::StatIncrements& increments) override;
    void PlaySound(std::string_view name) override;

private:
    TForm1& m_form;
};
