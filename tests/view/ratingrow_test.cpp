// The general score's cells for club and rated play.
#include <gtest/gtest.h>

#include "view/ratingrow.h"

TEST(RatingRow, TheCycleDealScoresAndRatingsOfClubAndRatedPlay)
{
    struct Case
    {
        RatingRowFigures f;
        TCount cells;
    };
    const Case cases[] = {
        // The 160th deal is the last of its cycle, the 161st the first of the next.
        {{160, 0, 80, 1.5, 120, -40, 156, 1, 0}, {"160", "80", "-40", "120", "80", "  1,50", "  1,48"}},
        {{161, 0, 80, 1.5, 0, 0, 160, 2, 0}, {"161", "1", "0", "0", "0", "  1,50", "  1,49"}},
        // After 4 deals from 16 at 1,50 a score of 100: (16 x 1,5 + 100 / 50) / 20.
        {{20, 0, 80, 1.5, 100, 30, 16, 1, 0}, {"20", "20", "30", "100", "130", "  1,50", "  1,30"}},
        {{20, 37, 80, 1.5, -60, 500, 16, 3, 1523.4}, {"20", "37", "500", "-60", "440", "1523", "?"}},
    };
    for (const Case& k : cases) {
        const TCount c = FormatRatingRow(k.f);
        EXPECT_EQ(c.Count_KonAll, k.cells.Count_KonAll);
        EXPECT_EQ(c.Count_KonCur, k.cells.Count_KonCur) << k.f.games;
        EXPECT_EQ(c.Count_ScoBeg, k.cells.Count_ScoBeg);
        EXPECT_EQ(c.Count_ScoCur, k.cells.Count_ScoCur);
        EXPECT_EQ(c.Count_ScoAll, k.cells.Count_ScoAll);
        EXPECT_EQ(c.Count_ReiBeg, k.cells.Count_ReiBeg) << k.f.games;
        EXPECT_EQ(c.Count_ReiCur, k.cells.Count_ReiCur) << k.f.games;
    }
}
