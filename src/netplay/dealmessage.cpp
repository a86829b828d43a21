/*
 * Writes a deck as card codes followed by ranks and reads it back, accepting only a complete pack.
 * The parser settles the length before it slices, then checks each card together with its rank and
 * stops at the first refusal.
 */
#include "netplay/dealmessage.h"

#include <array>

#include "netplay/wirefields.h"

namespace netplay {

using engine::Card;
using engine::DeckSize;

QByteArray buildDeal(const Deal& deal)
{
    QByteArray message("b");
    message.reserve(DealMessageLength);
    for (Card c : deal.deck) {
        const engine::CardCode code = engine::cardCode(c);
        message.append(code.data(), 2);
    }
    for (Card c : deal.deck)
        message.append(wire::twoDigits(c.rankValue()));
    return message;
}

Parsed<Deal> parseDeal(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return Refusal::Empty;
    if (bytes.front() != 'b') return Refusal::UnknownKind;
    if (bytes.size() != DealMessageLength) return Refusal::WrongLength;

    Deal deal;
    // One slot more than the deck, so a card's index is used unshifted.
    std::array<bool, DeckSize + 1> seen{};
    const QByteArrayView codes = bytes.sliced(1, 2 * DeckSize);
    const QByteArrayView ranks = bytes.sliced(1 + 2 * DeckSize, 2 * DeckSize);
    for (int i = 0; i < DeckSize; ++i) {
        const std::optional<Card> card = engine::cardFromCode(std::string_view(codes.data() + 2 * i, 2));
        if (!card || card->isEmpty()) return Refusal::BadCard;
        if (seen[static_cast<std::size_t>(card->index())]) return Refusal::DuplicateCard;
        seen[static_cast<std::size_t>(card->index())] = true;

        // Card i has its code at byte 1 + 2i and its rank at 105 + 2i; the last one, i = 51, sits
        // at 103 and 207.
        const std::optional<int> rank = wire::readDigits(ranks.sliced(2 * i, 2));
        if (!rank) return Refusal::BadDigits;
        if (*rank != card->rankValue()) return Refusal::RankMismatch;
        deal.deck[i + 1] = *card;
    }
    return deal;
}

} // namespace netplay
