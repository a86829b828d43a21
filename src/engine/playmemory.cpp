/*
 * Maintains a list per position of cards it cannot hold, entering a played card in all four and
 * the whole led suit for a player who did not follow.
 */
#include "engine/playmemory.h"

#include "engine/handquery.h"

namespace engine {

void AddKnownCard(Card card, CardList52& list)
{
    // Skipping duplicates keeps the list within its 52 slots, since a card can be ruled out by a
    // void and played later.
    if (card.isEmpty() || CardInSlots52(list, card)) return;
    for (Card& slot : list)
        if (slot.isEmpty()) {
            slot = card;
            return;
        }
}

void PlayMemory(DealState& d, int place)
{
    const Card card = d.TrickCards[place];
    for (CardList52& list : d.KnownAbsent)
        AddKnownCard(card, list);

    const Suit led = d.TrickCards[1].suit();
    if (place >= 2 && card.isCard() && led != Suit::None && card.suit() != led) {
        // Place 2 is one step from the leader, hence place - 1.
        CardList52& list = d.KnownAbsent[nextPosition(d.TrickLeader, place - 1)];
        for (int r = 1; r <= RankCount; ++r)
            AddKnownCard(Card(static_cast<Rank>(r), led), list);
    }
}

void ClearPlayMemory(DealState& d)
{
    for (CardList52& list : d.KnownAbsent)
        list.fill(NoCard);
}

} // namespace engine
