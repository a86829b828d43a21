#pragma once
// Values shared by the wire tests.
#include "netplay/dealmessage.h"
#include "support/wire_print.h"

namespace netplay::testdata {

// The pack in the shuffle's numbering: two of hearts, two of diamonds, ..., ace of spades.
inline Deal orderedDeal()
{
    Deal d;
    for (int i = 1; i <= engine::DeckSize; ++i)
        d.deck[i] = engine::Card::fromIndex(i);
    return d;
}

// A mixed pack: position i holds card 7i mod 52 + 1 (7 is prime to 52, so every card once).
inline Deal mixedDeal()
{
    Deal d;
    for (int i = 1; i <= engine::DeckSize; ++i)
        d.deck[i] = engine::Card::fromIndex((7 * i) % engine::DeckSize + 1);
    return d;
}

inline QByteArray fill(qsizetype n)
{
    return QByteArray(n, '#');
}

} // namespace netplay::testdata
