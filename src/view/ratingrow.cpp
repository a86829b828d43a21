/*
 * Turns plain figures into cell texts; a rated game returns early, before the local rating is
 * computed.
 */
#include "view/ratingrow.h"

#include "platform/numeric.h"
#include "records/numbers.h"

TCount FormatRatingRow(const RatingRowFigures& f)
{
    const bool rated = f.accountState == 3;
    TCount cells;
    cells.Count_KonAll = QString::number(f.games);
    // A whole number of cycles shows as the full length, not 0: with 80, deal 85 gives 5 and deal
    // 160 gives 80. A length of 0 skips the division.
    const int inCycle = f.cycleLength > 0 ? f.games % f.cycleLength : 0;
    cells.Count_KonCur = QString::number(rated ? f.ratedCycleGames : inCycle == 0 ? f.cycleLength : inCycle);
    cells.Count_ScoBeg = QString::number(f.scoreAtStart);
    cells.Count_ScoCur = QString::number(f.currentScore);
    cells.Count_ScoAll = QString::number(f.currentScore + f.scoreAtStart);
    if (rated) {
        cells.Count_ReiBeg = QString::number(platform::Round(f.accountRating));
        cells.Count_ReiCur = QStringLiteral("?");
        return cells;
    }
    cells.Count_ReiBeg = QString::fromLatin1(FormatFixed2(6, f.rating));
    cells.Count_ReiCur =
        QString::fromLatin1(FormatFixed2(6, LocalRating(f.games, f.currentScore, f.rating, f.dealsAtStart)));
    return cells;
}
