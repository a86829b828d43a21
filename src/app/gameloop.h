#pragma once
// The game loop: one tick of the main window's timer plays at most one computer call or card
// and moves the deal through its phases; Button7 opens the auction, gathers a trick and starts
// the next deal; Button8 ends the match.
class TForm1;

void GameLoopTick(TForm1& form);
void GameButton7(TForm1& form);
// The bidding box of this deal's auction opens (on a guest at the host's word).
void OpenBiddingBox(TForm1& form);
// The finished trick is gathered (on a guest at the host's word).
void GatherFinishedTrick(TForm1& form);
void GameButton8(TForm1& form);
