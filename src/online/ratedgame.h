#pragma once
// Rated play: a match of the signed-in account is booked on the account service before it starts
// (16 deals counted, 8000 points charged, the cycle's progress set back) and settled when it ends,
// so that a match that is abandoned, or whose result never arrives, stays charged. At the end of
// a rated cycle its score goes to the rated table, and a place among the ten best earns a prize
// that the service confirms.
#include <QString>
#include <cstdint>
#include <functional>

struct SharedState;

namespace online {

struct AccountData;
struct TQorGame;

// The flags of rated play, 0 at start; the main window owns them.
struct RatedState
{
    bool RatedBooked = false;        // the coming match is booked
    bool RatedGameOn = false;        // a rated match is under way
    bool RatedChoiceAllowed = false; // the account dialog may offer rated play
    bool GameRecordOk = false;       // the last ReadGame succeeded
    // The settlement just made completed a cycle with this score; the cycle's submission is due.
    bool CycleSettled = false;
    int SettledCycleScore = 0;
};

// What the rated routines ask of the windows around them.
struct RatedSteps
{
    // The account dialog, modal, with rated play offered; it changes the account state.
    std::function<void(std::uint8_t& accountState)> OpenAccountDialog = [](std::uint8_t&) {};
    std::function<void(const QString& name)> PlaySound = [](const QString&) {};
    // Blocks the window thread for this long.
    std::function<void(int ms)> Wait = [](int) {};
    std::function<void(const QString& text)> Notice = [](const QString&) {};
    // A question with Yes and No; true for Yes.
    std::function<bool(const QString& question)> Confirm = [](const QString&) { return false; };
    // The account lamp for a new state and the main screen.
    std::function<void(std::uint8_t accountState)> RedrawAccount = [](std::uint8_t) {};
};

// Books a rated match of `account` after the account dialog; true when it may start. A failed
// booking signs the player out with "Could not connect to server!". The account service and the
// language of `s`.
bool BeginRatedGame(const SharedState& s, AccountData& account, RatedState& r, std::uint8_t& accountState,
                    const RatedSteps& steps);
// Settles the match in a rated game (account state 3): matchScore is the match's net score,
// cycleScore the score of the account's cycle including it. Asks to repeat a failed settlement.
void PostGameResult(const SharedState& s, AccountData& account, RatedState& r, std::uint8_t accountState,
                    int matchScore, int cycleScore, const RatedSteps& steps);
// After a settlement that completed a cycle: the cycle's score to the rated table (asking to
// repeat a failure), its place and the prize into `s`, the new balance into `account`. True when
// the score went, so that the end-of-cycle window shows.
bool FinishRatedCycle(SharedState& s, AccountData& account, RatedState& r, const RatedSteps& steps);

// The settled record of a match: the charge replaced by the real score, and the cycle advanced or
// completed. kon_l: the cycle's deals before the match. A record without counted deals (the
// booking is gone) counts the match's deals alone.
TQorGame SettledGame(const TQorGame& read, int konL, int matchScore, int cycleScore);
// The record as the booking sends it.
TQorGame ChargedGame(const TQorGame& before);

// The prize of a place of the rated table: 25 Qors the first, 10 the next nine, else none.
int CyclePrizeOf(int place);
// Claims the prize of a place for the signed-in account at the account service's address; the
// service pays it only for the place that the account's newest row of the table holds, once.
bool ClaimCyclePrize(const QString& address, const QString& nick, const QString& password, int gid, int place,
                     int amount);

} // namespace online
