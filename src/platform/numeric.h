#pragma once
// Number helpers with the rounding and wrap-around rules the game's files and layouts rely on.
// Header-only and free of Qt, so that the engine can use them too.
#include <cmath>
#include <cstdint>

namespace platform {

// Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
inline std::int64_t roundHalfEven(double x)
{
    return static_cast<std::int64_t>(std::nearbyint(x));
}

inline int Round(double x)
{
    return static_cast<int>(roundHalfEven(x));
}

// Toward zero.
inline int Trunc(double x)
{
    return static_cast<int>(x);
}

// Wrap-around that never goes negative: mod(-1, 4) == 3.
inline int mod(int a, int n)
{
    const int r = a % n;
    return r < 0 ? r + n : r;
}

} // namespace platform
