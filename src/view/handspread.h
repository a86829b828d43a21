#pragma once
// Where the cards of a hand lie along its row, and which card the mouse is over.
#include <array>

// x positions of up to 36 cards; entries past the card count are 0.
using SpreadRow = std::array<int, 37>; // index 1..36

// Spreads count cards between left and right with cards cardWidth wide: centred at full spacing
// when they fit, squeezed over the whole width when they do not. Count 0 leaves the row as it is.
void SpreadCards(int left, int right, int count, int cardWidth, SpreadRow& spreadX);

// The slot 1..count whose card lies under x (relative to the hand), 0 for none: a card is hit on
// the strip up to the next card's left edge, the last card on its whole width. Slots for which
// isEmpty(slot) holds are never hit.
template <typename IsEmpty>
int CardAtX(const SpreadRow& cardX, int count, int x, int cardWidth, IsEmpty isEmpty)
{
    int result = 0;
    for (int i = 1; i < count; ++i)
        if (cardX[i] <= x && x <= cardX[i + 1] - 1 && !isEmpty(i)) result = i;
    if (count >= 1 && cardX[count] <= x && x <= cardX[count] + cardWidth - 1 && !isEmpty(count))
        result = count;
    return result;
}
