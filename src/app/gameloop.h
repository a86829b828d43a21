#pragma once
// The game loop: one tick of the main window's timer plays at most one computer call or card
// and moves the deal through its phases; Button7 opens the auction, gathers a trick and starts
// the next deal; Button8 ends the match.
class TForm1;

void GameLoopTick(TForm1& form);
void GameButton7(TForm1& form);
void GameButton8(TForm1& form);
