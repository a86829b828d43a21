#pragma once
// How the rules tell the window, the sound and the network what happened: the engine's one seam,
// an interface rather than hooks of std::function, since the engine has no Qt and sits below
// every other subsystem (the other subsystems' hooks: app/services.h). The engine draws, plays
// and sends nothing itself: it calls these, which do nothing until the main window installs its
// own observer once at start-up. The window reads the deal state for the details.
#include <string_view>

#include "engine/dealresult.h"
#include "engine/types.h"

namespace engine {

class Observer
{
  public:
    virtual ~Observer() = default;

    // Auction. The bidding box enables its buttons from GamePhase, DoubleMode and AuctionOver;
    // a bid button is enabled only above maxBid.
    virtual void UpdateBiddingBox(CallCode /*maxBid*/) {}
    virtual void DrawAuctionGrid() {}
    // A call made on this machine; the observer sends it on when the game is networked.
    virtual void SendCall(CallCode /*call*/) {}
    // The deal frame with the contract (or without one).
    virtual void DrawDealFrame() {}

    // Table. A name plate with its role, dealer mark and seat from the deal state.
    virtual void DrawSeatPlate(Position /*p*/, bool /*leaderMark*/) {}
    virtual void DrawHand(Position /*p*/, bool /*faceUp*/) {}

    // Trick play. The card has left its slot (already marked played): redraw the hand, fly the
    // card to its place on the table, or draw it there at once when flights are off.
    virtual void CardToTable(Position /*p*/, int /*slot*/, Card /*card*/, bool /*faceUp*/) {}
    // A card played on this machine; the observer sends it on when the game is networked.
    virtual void SendCard(int /*slot*/) {}
    // One side's score board: its score, the tricks it still wants (after a scored deal: the
    // deal's points on the gaining side, 0 on the other) and the tricks it took. ScoreUnchanged
    // in a field leaves it as it is.
    virtual void DrawScoreBoard(Side /*side*/, int /*score*/, int /*tricksWanted*/, int /*tricksTaken*/) {}
    // The complete trick goes to its winner's side of the table (and Button7 is disabled).
    virtual void GatherTrick(Position /*winner*/) {}
    // All thirteen tricks are played.
    virtual void DealPlayedOut() {}

    // Scoring: the result picture with its five lines (then the boards, the sound, the hands).
    virtual void ShowDealResult(const DealScore& /*score*/) {}
    virtual void SetEndOfDealButtons(const EndOfDealButtons& /*buttons*/) {}
    virtual void CaptureGifFrame() {}
    // Single play only: the statistics file takes these increments (and the upload sends them).
    virtual void RecordStatistics(const StatIncrements& /*increments*/) {}

    // Sound by name: calls, cards and the result.
    virtual void PlaySound(std::string_view /*name*/) {}

    // The computer is thinking: value of maximum, with a percent sign or not.
    virtual void ShowThinkProgress(int /*value*/, int /*maximum*/, bool /*percent*/) {}
};

// A score-board field's value that leaves the field as the board shows it.
constexpr int ScoreUnchanged = -2000000;

// Installed once at start-up; nullptr restores the silent observer.
void setObserver(Observer* o);
Observer& observer();

} // namespace engine
