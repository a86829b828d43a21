/*
 * Keeps one deal in an engine DealState and answers in tournament seats, while the engine works in
 * positions and its own seats. deal() must come first, since it fills the hands and resets the
 * state; call() then moves the auction on, and the play queries read the same state.
 */
#include "tourmirror.h"

#include "engine/auction.h"
#include "engine/seating.h"
#include "engine/shuffle.h"
#include "engine/sorthand.h"
#include "engine/trickplay.h"

namespace tableplay {

using engine::Position;

Position positionOf(int seat)
{
    return engine::PositionOfSeat(engine::SeatOfPosition(Position::Bottom, seat), 1);
}

int seatOf(Position p)
{
    // The inverse is found by trying each seat, so the two mappings cannot drift apart; 0 means
    // that no seat matches.
    for (int s = 1; s <= TourSeats; ++s)
        if (positionOf(s) == p) return s;
    return 0;
}

void TourMirror::deal(const netplay::Deal& deal, int number)
{
    d.LocalPlayer = 1;
    d.DealCounter = number;
    d.DeckCards = deal.deck;
    for (int s = 1; s <= TourSeats; ++s)
        for (int slot = 1; slot <= engine::HandSize; ++slot) {
            // Seat 1 gets deck positions 40 to 52 (13 * 3 + 1 onwards), seat 4 gets 1 to 13.
            d.Hands[positionOf(s)][slot] = deal.deck[13 * (4 - s) + slot];
            d.HandMarks[positionOf(s)][slot] = 0;
        }
    d.CardsLeft.fill(engine::HandSize);
    engine::ResetForDeal(d);
    d.DealStage = 2;
}

int TourMirror::seatToCall() const
{
    return seatOf(engine::PositionOfSeat(engine::SeatToCall(d), 1));
}

bool TourMirror::call(engine::CallCode c)
{
    if (!engine::CallAllowed(d, c) || !engine::AddCall(d, engine::SeatToCall(d), c)) return false;
    engine::TorgRefresh(d);
    if (!d.AuctionOver) engine::NextCaller(d);
    return true;
}

Position TourMirror::toPlay() const
{
    return engine::playingPosition(d.GamePhase);
}

int TourMirror::seatToPlay() const
{
    const Position p = toPlay();
    // The hand to play and the seat that plays it can differ, so the position goes through
    // CardsPlayedBy first.
    return p == Position::None ? 0 : seatOf(engine::CardsPlayedBy(d, p));
}

void TourMirror::sortHand(Position p)
{
    engine::SortHand(d.Hands[p], &d.HandMarks[p], d.TrumpLetter);
}

int TourMirror::firstLegalSlot(Position p) const
{
    // Slots count from 1, which leaves 0 free to mean that no card qualifies.
    for (int slot = 1; slot <= engine::HandSize; ++slot)
        if (d.Hands[p][slot].isCard() && !engine::FollowSuitBroken(d, p, slot)) return slot;
    return 0;
}

int TourMirror::renouncingSlot(Position p) const
{
    for (int slot = 1; slot <= engine::HandSize; ++slot)
        if (d.Hands[p][slot].isCard() && engine::FollowSuitBroken(d, p, slot)) return slot;
    return 0;
}

std::array<int, TourSeats> TourMirror::results() const
{
    // One difference serves both sides: totals of 300 and 100 give 200, 200, -200, -200.
    const int x = d.SideScore[engine::Side::TopBottom] - d.SideScore[engine::Side::LeftRight];
    return {x, x, -x, -x};
}

} // namespace tableplay
