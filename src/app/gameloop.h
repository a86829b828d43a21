#pragma once
// The game loop: one tick of the main window's timer plays at most one computer call or card
// and moves the deal through its phases; Button7 opens the auction, gathers a trick and starts
// the next deal; Button8 ends the match.
#include "engine/types.h"

class TForm1;
namespace engine {
struct DealState;
}

void GameLoopTick(TForm1& form);
void GameButton7(TForm1& form);
void GameButton8(TForm1& form);

// Whether the computer calls for the position to call now.
bool ComputerCallsNow(const engine::DealState& d);
// Whether the computer plays the card of position p now (GamePhase 10 + p).
bool ComputerPlaysNow(const engine::DealState& d, engine::Position p);
