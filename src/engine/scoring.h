#pragma once
// Duplicate scoring of a played deal and what follows it: the match score, the buttons the
// window may offer, and the increments of the statistics file.
#include <optional>

#include "engine/dealresult.h"
#include "engine/dealstate.h"
#include "engine/seatcontrol.h"

namespace engine {

constexpr int DealsPerMatch = 16; // network, tournament and rated matches
constexpr int CycleDeals = 80;    // a cycle of the club's scores

// The score of a contract (a bid 1..35) doubled 0, 1 or 2 times, by a side vulnerable or not,
// that took this many tricks (0..13). Seen from the declaring side; GainingSide is left as it is.
DealScore ScoreContract(CallCode contract, int doubleLevel, bool vulnerable, int tricks);

// Whether a screen side is vulnerable: its table seats are those of position 1 (side 1) or
// position 4 (side 2).
bool SideVulnerable(const DealState& d, Side side);

struct ScoreSettings
{
    PlayMode Mode = PlayMode::Single;
    int TourSeat = 0;            // in tournament play
    bool ShowCardsAtEnd = false; // the rule "Show cards at end of game"
};

// Which buttons act once a deal is scored, by play mode and deal counter.
EndOfDealButtons endOfDealButtons(PlayMode mode, int tourSeat, int dealCounter);

// The statistics increments of a scored deal: by the declarer (positions 1 and 3 -> lines 1..3,
// 2 -> 4..6, 4 -> 7..9) the amount on the gained or the lost line, 1 on the count line.
StatIncrements statIncrements(const DealScore& score, Position declarer);

// What scoring a deal did: its score, the buttons the player gets next, whether all hands were
// refilled to be shown, and in single and rated play the statistics file's increments.
struct DealScored
{
    bool scored = false; // false: a passed-out deal, nothing changed
    DealScore score;
    EndOfDealButtons buttons;
    bool handsShown = false;
    std::optional<StatIncrements> statistics;
};

// Scores the played deal (GamePhase 25): adds to SideScore, refreshes MatchBalance and
// CycleScore, sets MayLeave and GamePhase 30 and refills the hands when the cards are shown.
// Draws, voices and records nothing: the game shows and records what it answers.
DealScored ScoreDeal(DealState& d, const ScoreSettings& settings);

} // namespace engine
