#include "view/cardshow.h"

using namespace engine;

void ShowCardPlayed(Observer& table, const DealState& d, const CardPlayed& played)
{
    const Position p = played.position;
    // The dummy lies face up from the first card on. Its own card's flight starts where the hand
    // was last drawn, which it redraws itself.
    if (d.DummyPosition != Position::None && p != d.DummyPosition) table.DrawHand(d.DummyPosition, true);
    table.DrawSeatPlate(p, played.trickSlot == 1);
    table.CardToTable(p, played.slot, played.card, p == d.DummyPosition || p == Position::Bottom);
    table.PlaySound("WHodsDo");
    if (!played.trickComplete) return;
    for (Side side : {Side::LeftRight, Side::TopBottom})
        table.DrawScoreBoard(side, ScoreUnchanged, TricksWanted(d, side), d.SideTricks[side]);
    for (int k = 1; k <= PositionCount; ++k)
        table.DrawSeatPlate(static_cast<Position>(k), static_cast<Position>(k) == d.TrickLeader);
}

bool GatherTrickShown(Observer& table, DealState& d)
{
    table.GatherTrick(d.TrickLeader);
    return NextTrick(d);
}
