#pragma once
// How each client turns the table so that its own player sits at the bottom: the local player
// number N (1 offline and on the LAN host, else NetRole or TourSeat) maps screen positions to
// table seats. Players 1, 2, 3, 4 sit South, North, West and East.
#include "engine/types.h"

namespace engine {

// The table seat of a screen position: N = 1 keeps it, 2 adds 2, 3 adds 1, 4 adds 3.
inline Seat SeatOfPosition(Position p, int localPlayer)
{
    constexpr int turn[5] = {0, 0, 2, 1, 3};
    assert(localPlayer >= 1 && localPlayer <= 4);
    return seatAt(toInt(p) + turn[localPlayer]);
}

// The inverse: the screen position of a table seat.
inline Position PositionOfSeat(Seat s, int localPlayer)
{
    constexpr int turn[5] = {0, 0, 2, 1, 3};
    assert(localPlayer >= 1 && localPlayer <= 4);
    return positionAt(toInt(s) - turn[localPlayer]);
}

} // namespace engine
