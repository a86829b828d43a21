#pragma once
// What the table shows of the deal: the seam between the rules and the window, an interface rather
// than hooks of std::function, since the engine has no Qt and sits below every other subsystem
// (the other subsystems' hooks: state/appservices.h). The engine's routines that change the deal call
// none of these: they answer what happened, and the view's show steps (view/cardshow.h,
// auctionshow.h, dealshow.h) call them after the table session sent its move. Only the computer's
// search reports here itself, to the observer its caller hands in. The main window owns the game's
// observer and hands it on; this base does nothing, the silent one of tools and tests. The window
// reads the deal state for the details.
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
    // The deal frame with the contract (or without one).
    virtual void DrawDealFrame() {}

    // Table. A name plate with its role, dealer mark and seat from the deal state.
    virtual void DrawSeatPlate(Position /*p*/, bool /*leaderMark*/) {}
    virtual void DrawHand(Position /*p*/, bool /*faceUp*/) {}

    // Trick play. The card has left its slot (already marked played): redraw the hand, fly the
    // card to its place on the table, or draw it there at once when flights are off.
    virtual void CardToTable(Position /*p*/, int /*slot*/, Card /*card*/, bool /*faceUp*/) {}
    // One side's score board: its score, the tricks it still wants (after a scored deal: the
    // deal's points on the gaining side, 0 on the other) and the tricks it took. ScoreUnchanged
    // in a field leaves it as it is.
    virtual void DrawScoreBoard(Side /*side*/, int /*score*/, int /*tricksWanted*/, int /*tricksTaken*/) {}
    // The complete trick goes to its winner's side of the table (and Button7 is disabled).
    virtual void GatherTrick(Position /*winner*/) {}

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

} // namespace engine
