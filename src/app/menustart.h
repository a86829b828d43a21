#pragma once
// The main menu's routines that start a match (member buttons and "New Player"), the return to
// the menu, and the deal-counter balloon of the deal frame.
#include <QString>

class TForm1;

// Shows the main menu and runs the loop at the menu rate.
void EnterMainMenu(TForm1& form);
// At the menu the loop rests while the window is hidden or minimised, after one last tick that
// stills the corners, and runs again when it shows.
void FollowMenuVisibility(TForm1& form);
void StartMemberMatch(TForm1& form, int slot);
void StartNewPlayerMatch(TForm1& form);
void ShowDealCounterHint(TForm1& form);
// The account icon: the club account dialog; afterwards the lamp, and the menu redrawn when the
// account state or the nick changed.
void OpenAccount(TForm1& form);

enum class HintMode { Club, RatedOrNetwork, Tournament };
// The balloon's text (lines joined by "\n\r").
QString DealCounterHintText(int language, HintMode mode, int dealCounter, int ratedSessionDeal,
                            int sessionLength);
