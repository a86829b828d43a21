#pragma once
// The game loop: one tick of the main window's timer plays at most one computer call or card
// and moves the deal through its phases; Button7 opens the auction, gathers a trick and starts
// the next deal; Button8 ends the match.
#include "engine/types.h"

class TForm1;

void GameLoopTick(TForm1& form);
void GameButton7(TForm1& form);
// The bidding box of this deal's auction opens (on a guest at the host's word).
void OpenBiddingBox(TForm1& form);
// A call made on this machine goes to the other players.
void SendCall(TForm1& form, engine::CallCode call);
// A card into the trick: the deal takes it, a card chosen here goes to the other players, then
// the table shows it. False, with nothing sent or shown, when the deal refuses the card.
bool PlayTableCard(TForm1& form, engine::Position p, int slot, bool chosenHere);
// The bidding box is marked as closed and closed if it is open: at the host's word on a guest,
// when a match breaks off and when the program closes.
void CloseBiddingBox(TForm1& form);
// The auction is closed: the opening lead is due, or the deal was passed out. At once, not at
// the next tick, so that in network play a lead that follows the close finds the play begun on
// every machine.
void StartPlay(TForm1& form);
// A trick the computer or another machine completed may be gathered: Button7 is enabled, in
// network play only after the pause in which everybody sees the full trick.
constexpr int FullTrickPauseMs = 2000;
void OfferGather(TForm1& form);
// The finished trick is gathered (on a guest at the host's word).
void GatherFinishedTrick(TForm1& form);
void GameButton8(TForm1& form);
