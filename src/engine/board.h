#pragma once
// The 16-board duplicate rotation of dealer and vulnerability.
#include "engine/types.h"

namespace engine {

struct BoardInfo
{
    int Board = 16; // 1..16
    Seat Dealer = Seat::West;
    Vul Vulnerability = Vul::None;
};

// Board = deal counter mod 16, 0 read as 16. Counters below 1 wrap the same way.
inline BoardInfo boardOf(int dealCounter)
{
    constexpr Vul vul[16] = {Vul::None,       Vul::NorthSouth, Vul::EastWest,   Vul::Both,
                             Vul::NorthSouth, Vul::EastWest,   Vul::Both,       Vul::None,
                             Vul::EastWest,   Vul::Both,       Vul::None,       Vul::NorthSouth,
                             Vul::Both,       Vul::None,       Vul::NorthSouth, Vul::EastWest};
    const int board = platform::mod(dealCounter - 1, 16) + 1;
    // North deals board 1, and the deal passes clockwise (North, East, South, West).
    return {board, seatAt(board + 1), vul[board - 1]};
}

// Whether the side holding these table seats is vulnerable.
constexpr bool seatVulnerable(Vul v, Seat s)
{
    const bool northSouth = s == Seat::North || s == Seat::South;
    return v == Vul::Both || (v == Vul::NorthSouth && northSouth) || (v == Vul::EastWest && !northSouth);
}

} // namespace engine
