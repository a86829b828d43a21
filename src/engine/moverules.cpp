/*
 * Both checks match `from` against whoever the phase lets act, then test the call or card.
 */
#include "engine/moverules.h"

#include "engine/auction.h"
#include "engine/trickplay.h"

namespace engine {

bool CallLegalNow(const DealState& d, Position from, CallCode call)
{
    return from != Position::None && callingPosition(d.GamePhase) == from && CallAllowed(d, call);
}

bool CardLegalNow(const DealState& d, Position from, int slot)
{
    const Position p = playingPosition(d.GamePhase);
    // On the dummy's turn p is the dummy while `from` must be the declarer.
    if (p == Position::None || from == Position::None || CardsPlayedBy(d, p) != from) return false;
    // The slot is range-checked before it indexes the hand below.
    if (d.NextTrickSlot < 1 || d.NextTrickSlot > 4 || slot < 1 || slot > HandSize) return false;
    return d.Hands[p][slot].isCard() && !FollowSuitBroken(d, p, slot);
}

} // namespace engine
