#include "engine/suittrickvalue.h"

#include <array>

namespace engine {

namespace {

// Honour bits of a suit: jack 1, queen 2, king 4, ace 8.
int honourBit(Rank r)
{
    switch (r) {
    case Rank::Jack:
        return 1;
    case Rank::Queen:
        return 2;
    case Rank::King:
        return 4;
    case Rank::Ace:
        return 8;
    default:
        return 0;
    }
}

// Tenths of a trick, by honour bits (row) and spot cards 0..9 (column).
constexpr std::array<std::array<int, 10>, 16> TrickTenths{{
    {0, 0, 0, 0, 5, 17, 27, 37, 50, 60},          // none
    {0, 1, 3, 5, 9, 23, 36, 49, 63, 76},          // J
    {0, 2, 4, 6, 10, 24, 37, 50, 64, 77},         // Q
    {1, 5, 9, 17, 32, 43, 54, 69, 79, 93},        // QJ
    {1, 3, 5, 7, 13, 27, 40, 53, 67, 80},         // K
    {4, 8, 12, 20, 35, 46, 57, 72, 82, 96},       // KJ
    {10, 12, 16, 24, 39, 50, 61, 76, 86, 100},    // KQ
    {20, 21, 25, 45, 50, 67, 79, 90, 100, 110},   // KQJ
    {10, 10, 11, 12, 23, 37, 50, 63, 77, 90},     // A
    {10, 13, 17, 25, 40, 51, 62, 77, 87, 100},    // AJ
    {13, 16, 20, 28, 43, 54, 65, 80, 90, 104},    // AQ
    {21, 25, 30, 45, 50, 78, 92, 96, 110, 120},   // AQJ
    {20, 20, 22, 30, 50, 60, 70, 84, 99, 110},    // AK
    {21, 22, 33, 54, 65, 76, 89, 100, 110, 120},  // AKJ
    {30, 35, 46, 57, 68, 79, 90, 100, 110, 120},  // AKQ
    {40, 46, 57, 68, 79, 90, 100, 110, 120, 130}, // AKQJ
}};

int tenths(const HandSlots& hand, Suit suit)
{
    int honours = 0;
    int spots = 0;
    for (const Card c : hand) {
        if (c.isEmpty() || c.suit() != suit) continue;
        const int bit = honourBit(c.rank());
        if (bit != 0)
            honours |= bit;
        else
            ++spots;
    }
    return TrickTenths[static_cast<std::size_t>(honours)][static_cast<std::size_t>(spots)];
}

} // namespace

int SuitTrickHundredths(const HandSlots& hand, Suit suit)
{
    return tenths(hand, suit) * 10;
}

double SuitTrickValue(const HandSlots& hand, Suit suit, double& value)
{
    value = tenths(hand, suit) / 10.0;
    return value;
}

} // namespace engine
