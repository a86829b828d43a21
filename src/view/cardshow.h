#pragma once
// What the table shows of the trick play after the engine changed the deal: a card played (the
// dummy face up, the name plate, the card's way to the table, its sound) and a complete trick
// (the score boards and the winner's mark), and the trick gathered before the next one. The
// table session calls these after it sent its move, in the order the player sees and hears.
#include "engine/observer.h"
#include "engine/trickplay.h"

// After engine::PlayCard: the card shown leaving its hand for the table.
void ShowCardPlayed(engine::Observer& table, const engine::DealState& d, const engine::CardPlayed& played);

// The complete trick goes to its winner (TrickLeader), then engine::NextTrick clears it. The
// flight reads the trick from the deal, so it runs first. True when the deal is played out.
bool GatherTrickShown(engine::Observer& table, engine::DealState& d);
