#pragma once
// Plays the deal that "To Begin" opens through the real main window until it is scored: the
// human passes in the bidding box (or opens the lowest bid, so that every deal is played), the
// human's cards go by clicks on the hand pictures, the computer's calls and cards by ticks of the
// game timer; afterStep runs after every step. False when the deal did not end within its guard.
#include <functional>

class TForm1;

bool PlayDealThroughWindow(TForm1& form, const std::function<void()>& afterStep = {});
