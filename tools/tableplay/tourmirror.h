#pragma once
// The deal of a tournament table as seat 1's client keeps it, with the engine's rules, so that a
// scripted player knows whose turn it is and which of its cards are legal.
#include "engine/dealstate.h"
#include "engine/types.h"
#include "netplay/dealmessage.h"

#include <array>

namespace tableplay {

constexpr int TourSeats = 4;

// Tournament seat s is player s: 1 South, 2 North, 3 West, 4 East.
engine::Position positionOf(int seat);
int seatOf(engine::Position p);

struct TourMirror
{
    engine::DealState d;

    // Seat s holds deck positions 13(4 - s) + 1 .. 13(5 - s); the auction is open.
    void deal(const netplay::Deal& deal, int number);
    int seatToCall() const;
    // False for a call the rules refuse.
    bool call(engine::CallCode c);
    engine::Position toPlay() const;
    // The seat whose client plays the cards of the hand to play: the declarer plays the dummy's.
    int seatToPlay() const;
    // The hand as every client shows it, in the bridge order.
    void sortHand(engine::Position p);
    int firstLegalSlot(engine::Position p) const;
    int renouncingSlot(engine::Position p) const;
    // The side totals as seat 1 reports them: X, X, -X, -X.
    std::array<int, TourSeats> results() const;
};

} // namespace tableplay
