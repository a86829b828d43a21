/*
 * Checks how judgeSave rules on a sent record against the stored one: a booking, a settlement, a
 * repeat, or no result when it refuses. The first test chains the calls, feeding each outcome's
 * next record into the following one. The second holds one stored record and varies what is sent,
 * first with a booking open and then without.
 */
#include "ratedplay.h"

#include "engine/ratingrule.h"

#include <gtest/gtest.h>

namespace {

using server::GameRecord;
using server::judgeSave;
using server::SaveOutcome;

GameRecord sent(qint64 kon, double rating, qint64 sessions = 0, qint64 best = 0)
{
    GameRecord g;
    g.kon = kon;
    g.rating = rating;
    g.sessions = sessions;
    g.best = best;
    return g;
}

// The booking is the server's own charge, whatever else the save claims; the settlement takes
// only the match score the sent rating implies and moves the cycle by the server's count.
TEST(RatedPlay, BooksAndSettlesByTheServersOwnCount)
{
    // A rating here is match points over deals plus deals / 80, so 12.5 at 100 deals stands for
    // 1125 points: 1125 / 100 + 1.25.
    GameRecord stored;
    stored.kon = 100;
    stored.rating = 12.5;
    stored.konl = 64;
    stored.score = 1500;
    stored.best = 900;
    const auto booking = judgeSave(stored, sent(116, 1e9, 50, 99999));
    ASSERT_TRUE(booking);
    EXPECT_EQ(booking->kind, SaveOutcome::Booking);
    EXPECT_EQ(booking->next.kon, 116);
    // (1125 - 8000) / 116 + 1.45: the full charge of 8000 comes off at booking, and settling gives
    // it back with the match score.
    EXPECT_NEAR(booking->next.rating, -57.817241, 1e-6);
    EXPECT_EQ(booking->next.sessions, 0);
    EXPECT_EQ(booking->next.best, 900);
    EXPECT_EQ(booking->next.konl, 0);
    EXPECT_TRUE(booking->next.booked);

    const double claimed = engine::RatingAtEnd(116, 300, 8000, booking->next.rating, 80);
    const auto settled = judgeSave(booking->next, sent(116, claimed, 7, 7));
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->kind, SaveOutcome::Settlement);
    EXPECT_NEAR(settled->next.rating, (1125.0 + 300) / 116 + 1.45, 1e-9);
    EXPECT_EQ(settled->next.sessions, 1);
    // 64 + 16 deals complete a cycle of 80, so 1500 + 300 = 1800 replaces the best of 900; the 7
    // sent is ignored.
    EXPECT_EQ(settled->next.best, 1800);
    EXPECT_EQ(settled->next.konl, 0);
    EXPECT_EQ(settled->completedCycle, 1800);
    EXPECT_FALSE(settled->next.booked);
    EXPECT_FALSE(judgeSave(settled->next, sent(116, claimed + 1))) << "settled once only";
}

TEST(RatedPlay, RefusesWhatTheStoredRecordContradicts)
{
    GameRecord stored;
    stored.kon = 16;
    stored.rating = -499.8;
    stored.booked = true;
    struct Case
    {
        const char* name;
        GameRecord sent;
    };
    const Case cases[] = {
        {"more than sixteen deals can score", sent(16, engine::RatingAtEnd(16, 121601, 8000, -499.8, 80))},
        {"no number at all", sent(16, std::numeric_limits<double>::infinity())},
        {"deals of no match", sent(80, 5)},
        {"fewer deals", sent(0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(judgeSave(stored, c.sent)) << c.name;
    // With no booking open, an unchanged kon passes only as a repeat, and its rating may differ by
    // a rounding error, here about 1e-13.
    stored.booked = false;
    EXPECT_FALSE(judgeSave(stored, sent(16, 9))) << "a rating not stored";
    EXPECT_FALSE(judgeSave(stored, sent(16, -499.8, 1))) << "a cycle not played";
    const auto repeat = judgeSave(stored, sent(16, -499.8000000000001));
    ASSERT_TRUE(repeat);
    EXPECT_EQ(repeat->kind, SaveOutcome::Repeat);
}

} // namespace
