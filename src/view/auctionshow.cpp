/*
 * Replays a refreshed auction on the table through the observer: grid and voice first, then the
 * contract's drawing if there is one, and the bidding box last.
 */
#include "view/auctionshow.h"

using namespace engine;

void ShowAuctionRefreshed(Observer& table, const DealState& d, const AuctionRefreshed& refreshed)
{
    table.DrawAuctionGrid();
    // An empty name means that the call has no sound.
    if (const std::string_view sound = CallSound(refreshed.latest); !sound.empty()) table.PlaySound(sound);
    // The contract: its frame, the opening leader's mark, and under a trump suit the hands anew.
    if (d.AuctionOver && d.Contract != CallCode::None) {
        table.DrawDealFrame();
        // The seat after the declarer leads, so its plate alone gets the mark.
        const Position openingLeader = nextPosition(d.DeclarerPosition);
        for (int p = 1; p <= PositionCount; ++p)
            table.DrawSeatPlate(static_cast<Position>(p), static_cast<Position>(p) == openingLeader);
        // Only the bottom hand is drawn face up here; a dummy elsewhere is opened by
        // ShowCardPlayed.
        if (d.TrumpLetter != Strain::NoTrump)
            for (int p = 1; p <= PositionCount; ++p)
                table.DrawHand(static_cast<Position>(p), static_cast<Position>(p) == Position::Bottom);
    }
    table.UpdateBiddingBox(refreshed.maxBid);
}
