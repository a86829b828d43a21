#pragma once
// What the scoring of one deal hands out: the parts of the score, the buttons the window may
// offer afterwards, and the increments of the statistics file.
#include <string>

#include "engine/types.h"

namespace engine {

// The parts of a deal's duplicate score, seen from the declaring side: the trick score, the bonus
// ("Prize"), the overtricks ("Robin"), the undertricks ("Fine", zero or negative) and their sum.
struct DealScore
{
    int TrickScore = 0;
    int Prize = 0;
    int Robin = 0;
    int Fine = 0;
    int Total = 0;
    // The side that adds the points: the declarer's when made, the other one when down.
    Side GainingSide = Side::TopBottom;

    // "+" when screen side 2 (the local player's) gains the points, "-" otherwise.
    char sign() const { return GainingSide == Side::TopBottom ? '+' : '-'; }
    int amount() const { return Total < 0 ? -Total : Total; }
    // The sign followed by the absolute total: "+400", "-50".
    std::string resultText() const { return sign() + std::to_string(amount()); }
};

// Which of the main window's two buttons may act once a deal is scored. A pause holds
// Button7 ("Next game") disabled for that many milliseconds, the table repainted, before the
// states below apply.
struct EndOfDealButtons
{
    bool MayLeave = false;
    bool NextGameEnabled = false;   // Button7
    bool ExitToMenuEnabled = false; // Button8
    int PauseMs = 0;
    bool MatchFinished = false; // the last board of a network or tournament match
};

// The nine increments of the statistics file that one deal makes (lines 1..9: points gained,
// points lost and deals, for contracts declared by West or East, by North, by South).
using StatIncrements = OneBased<int, 9>;

} // namespace engine
