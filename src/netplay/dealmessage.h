#pragma once
// The deal as both protocols send it: "b", the 52 card codes of the deck in deck order (two code
// page 1251 bytes each), then the 52 rank values of the same cards in two digits, 209 bytes.
#include <QByteArray>
#include <QByteArrayView>

#include "engine/types.h"
#include "netplay/parsed.h"

namespace netplay {

constexpr int DealMessageLength = 1 + 2 * engine::DeckSize + 2 * engine::DeckSize;

// A whole pack: every card once. The rank values on the wire follow from the cards.
struct Deal
{
    engine::OneBased<engine::Card, engine::DeckSize> deck{};
    friend bool operator==(const Deal&, const Deal&) = default;
};

QByteArray buildDeal(const Deal& deal);
// Refuses a deck with an empty or unknown code, a card twice, or a rank value that is not its
// card's.
Parsed<Deal> parseDeal(QByteArrayView bytes);

} // namespace netplay
