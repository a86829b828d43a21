/*
 * Moves a deal through its tricks by changing the shared DealState. Once the first leader is set,
 * four cards fill trick slots 1 to 4, and the fourth settles the winner at once. The full trick
 * then stays in place, and further cards are refused, until the next-trick step clears it and
 * gives the winner the lead.
 */
#include "engine/trickplay.h"

#include "engine/playmemory.h"

namespace engine {

Position CardsPlayedBy(const DealState& d, Position p)
{
    return p == d.DummyPosition ? partnerOf(p) : p;
}

// PlayCard does not consult this, so a caller that enforces following suit has to ask beforehand.
bool FollowSuitBroken(const DealState& d, Position p, int slot)
{
    if (slot < 1 || slot > HandSize || d.LedSuit == Suit::None) return false;
    const Card card = d.Hands[p][slot];
    if (card.suit() == d.LedSuit) return false;
    for (int s = 1; s <= HandSize; ++s)
        if (d.Hands[p][s].isCard() && d.Hands[p][s].suit() == d.LedSuit) return true;
    return false;
}

void FirstLead(DealState& d)
{
    d.TrickLeader = nextPosition(d.DeclarerPosition);
    d.TrickOpener = d.TrickLeader;
    d.GamePhase = phaseToPlay(d.TrickLeader);
}

std::optional<CardPlayed> PlayCard(DealState& d, Position p, int slot)
{
    const int k = d.NextTrickSlot;
    if (slot < 1 || slot > HandSize || k < 1 || k > 4 || d.Hands[p][slot].isEmpty()) return std::nullopt;

    // Into the trick.
    const Card card = d.Hands[p][slot];
    d.TrickCards[k] = card;
    d.TrickMarks[k] = d.HandMarks[p][slot];
    if (k == 1) d.LedSuit = card.suit();

    // Out of the hand.
    d.CardsLeft[p] = static_cast<std::uint8_t>(d.CardsLeft[p] - 1);
    d.Hands[p][slot] = NoCard;
    d.HandMarks[p][slot] = PlayedMark;

    // The play phases are consecutive with Bottom last, so Bottom wraps to Left; after a fourth
    // card this value is replaced below.
    d.GamePhase = d.GamePhase == phaseToPlay(Position::Bottom)
                      ? phaseToPlay(Position::Left)
                      : static_cast<GamePhase>(toInt(d.GamePhase) + 1);
    PlayMemory(d, k);
    d.NextTrickSlot = static_cast<std::uint8_t>(k + 1);
    if (k == 4) {
        TrickWinner(d);
        d.GamePhase = PhaseTrickComplete;
    }
    return CardPlayed{p, slot, card, k, k == 4};
}

int WinningSlot(const OneBased<Card, 4>& trick, Strain trump)
{
    // Highest card of a suit, trumps first, then the suit led.
    const auto best = [&trick](Suit suit) {
        int slot = 0, rank = 0;
        for (int c = 1; c <= 4; ++c)
            if (trick[c].isCard() && trick[c].suit() == suit && trick[c].rankValue() > rank) {
                rank = trick[c].rankValue();
                slot = c;
            }
        return slot;
    };
    const Suit trumpSuit = suitOf(trump);
    // Slot 0 means no trump was played and falls through to the led suit.
    if (trumpSuit != Suit::None)
        if (const int slot = best(trumpSuit)) return slot;
    return trick[1].isCard() ? best(trick[1].suit()) : 0;
}

int TricksWanted(const DealState& d, Side side)
{
    const bool declaring = d.DeclarerPosition != Position::None && sideOf(d.DeclarerPosition) == side;
    // With TricksNeeded 10 the defenders aim for 14 - 10 = 4 tricks; having taken 3, they still
    // want 1.
    const int target = declaring ? d.TricksNeeded : 14 - d.TricksNeeded;
    const int wanted = target - d.SideTricks[side];
    return wanted > 0 ? wanted : 0;
}

void TrickWinner(DealState& d)
{
    const int slot = WinningSlot(d.TrickCards, d.TrumpLetter);
    assert(slot >= 1);
    // Slots count from the leader, so TrickLeader must still be whoever led: Left leading and slot
    // 3 winning gives Right.
    d.TrickLeader = nextPosition(d.TrickLeader, slot - 1);
    d.SideTricks[sideOf(d.TrickLeader)] += 1;
}

bool NextTrick(DealState& d)
{
    d.TrickOpener = d.TrickLeader;
    d.NextTrickSlot = 1;
    d.GamePhase = phaseToPlay(d.TrickLeader);
    d.TrickCards.fill(NoCard);
    d.LedSuit = Suit::None;
    d.TrickNumber = static_cast<std::uint8_t>(d.TrickNumber + 1);

    bool empty = true;
    for (std::uint8_t left : d.CardsLeft)
        empty = empty && left == 0;
    // Replaces the winner's play phase set above, since no hand has a card left to lead.
    if (empty) d.GamePhase = PhaseDealOver;
    return empty;
}

} // namespace engine
