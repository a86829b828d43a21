#pragma once
// What the end-of-cycle window says and shows for a place: the verdict, its sound, the large
// animation and how it runs, the club emblem and the title of the club order.
#include <QString>

struct SharedState;
struct WordRow;
namespace app {
struct GameFlow;
}

struct EndGameVerdict
{
    enum Kind { Best, Good, Regret };
    Kind kind = Regret;
    int place = 0;
    int score = 0;
    bool rated = false;
    bool prize = false; // a rated cycle's currency prize above 0 is shown
    int prizeAmount = 0;
    QString sound;
    QString animation; // the large animation of the program's own resources
    bool loops = false;
    int standFrame = 3; // without animations
    int stopFrame = -1; // a running animation stops itself here
    QString emblem;     // the club emblem: own resource (plain look); empty for none
    QString emblemSkin; // the same of the graphics pack (picture look)
    const WordRow* title = nullptr;
};

// The place is the club list's (0 outside, 1..10) in club play and the world place of a rated
// cycle (accountState 3), where places above 10 go without a medal.
EndGameVerdict MakeEndGameVerdict(int place, int score, int accountState, bool networkMode, int cyclePrize);

// The verdict of the cycle that just ended, from the state's values and the account state of the
// game flow.
EndGameVerdict CurrentEndGameVerdict(const SharedState& state, const app::GameFlow& flow);
