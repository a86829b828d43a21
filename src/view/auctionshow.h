#pragma once
// What the table shows of the auction after the engine refreshed it: the grid of calls, the
// voice of the latest call, the contract's frame, plates and hands once the auction is over,
// and the bidding box's buttons. The table session calls this after it sent its call.
#include "engine/auction.h"
#include "engine/observer.h"

// After engine::TorgRefresh.
void ShowAuctionRefreshed(engine::Observer& table, const engine::DealState& d,
                          const engine::AuctionRefreshed& refreshed);
