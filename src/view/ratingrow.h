#pragma once
// The seven cells of the general score for club and rated play.
#include "state/state.h"

struct RatingRowFigures
{
    int games = 0;            // deals played
    int ratedCycleGames = 0;  // the rated cycle's deals (the account's plus this session's)
    int cycleLength = 80;     // deals in a cycle
    double rating = 0;        // the local rating at the start of the match
    int currentScore = 0;     // the match score
    int scoreAtStart = 0;     // the cycle score at the start of the match
    int dealsAtStart = 0;     // deals played before the match
    int accountState = 1;     // 3: a rated game
    double accountRating = 0; // the account's rating in a rated game
};

// Club play shows the deal of the cycle (1..cycle length) and the local rating before and after
// the match; a rated game the rated cycle's deals, the rounded account rating and "?".
TCount FormatRatingRow(const RatingRowFigures& f);
