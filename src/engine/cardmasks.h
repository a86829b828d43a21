#pragma once
// Suits as 13-bit masks of ranks (bit r for rank r, two to ace): the counts and cuts the exact
// solver and its table of bounds make of them, inline in the search's inner loops.
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace engine {

// The number of cards in a suit's mask, from a table: the baseline instruction set has no
// population count, and the library's fallback is a call.
inline int cardCount(unsigned mask)
{
    static const std::array<std::uint8_t, 1 << 13> counts = [] {
        std::array<std::uint8_t, 1 << 13> c{};
        for (std::size_t m = 1; m < c.size(); ++m)
            c[m] = static_cast<std::uint8_t>(c[m >> 1] + (m & 1));
        return c;
    }();
    assert(mask < counts.size());
    return counts[mask];
}

// The highest rank of a mask that is not empty.
inline int highBit(unsigned mask)
{
    assert(mask != 0);
    return 31 - std::countl_zero(mask);
}

// The top k cards of a suit's mask.
inline unsigned topCards(unsigned all, int k)
{
    unsigned top = 0;
    for (; k > 0 && all; --k) {
        const unsigned bit = 1u << highBit(all);
        top |= bit;
        all &= ~bit;
    }
    return top;
}

} // namespace engine
