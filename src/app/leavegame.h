#pragma once
// Leaving a running game: the Quit item's way back to the menu, and the close of the main
// window, each asked first while a game is on. Leaving removes the player's line from the club
// records file in club play; a refused question changes nothing.
class TForm1;

namespace app {

struct GameFlow;

// A game is on: the table shows (neither the title nor the menu).
bool GameOn(const GameFlow& flow);
// The Quit item: the question, then the way back to the menu.
void QuitClick(TForm1& form);
// The close of the main window: false when the player keeps the game. Once it may close, every
// timer stops before the settings are saved and the pictures freed, and the bidding box goes.
bool FormCloseQuery(TForm1& form);
// Every timer of the window and of its children stops.
void StopWindowTimers(TForm1& form);

} // namespace app
