#pragma once
// The bidding box as the table's observer sees it: the box registers itself while it is open, and
// the observer hands it the auction's refreshes.
#include "engine/types.h"

class AuctionDisplay
{
  public:
    virtual ~AuctionDisplay() = default;
    // The buttons from GamePhase, DoubleMode and AuctionOver; bids only above maxBid.
    virtual void UpdateBiddingBox(engine::CallCode maxBid) = 0;
    virtual void DrawAuctionGrid() = 0;
};

// The open bidding box, or nullptr.
AuctionDisplay*& currentAuctionDisplay();
