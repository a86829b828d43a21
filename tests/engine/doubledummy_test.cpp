#include "engine/doubledummy.h"

#include <gtest/gtest.h>

#include "searchfixtures.h"

namespace {

using namespace engine;
using namespace searchtest;

// The leader's side takes what the libdds oracle says, from one card a hand to whole deals, in
// every strain and from every seat, one solver answering deal after deal.
TEST(DoubleDummy, AgreesWithTheOracle)
{
    struct Length
    {
        int cards;
        int endings;
    };
#ifdef BRIDGE_SANITIZE
    constexpr Length lengths[] = {{1, 10}, {2, 20}, {3, 20}, {4, 20}, {5, 20}, {6, 10}, {7, 4}, {13, 1}};
#else
    constexpr Length lengths[] = {{1, 20}, {2, 60}, {3, 60}, {4, 60},  {5, 60},
                                  {6, 60}, {7, 60}, {8, 30}, {10, 10}, {13, 8}};
#endif
    Random random(20270101);
    DoubleDummy solver;
    for (const Length& l : lengths)
        for (int i = 0; i < l.endings; ++i) {
            const Ending e = randomEnding(random, l.cards);
            const int expected = ddsValue(e);
            ASSERT_GE(expected, 0);
            ASSERT_EQ(solver.leaderTricks(handsFromLeader(e), e.trump), expected)
                << FormatPbnDeal(e.hands, e.leader) << " strain " << StrainLetterOf(e.trump) << " cards "
                << l.cards;
        }
}

// Positions where the bounds decide alone: a leader holding the top of every suit takes every
// trick; the holder of the top trumps takes one with each; a side with nothing takes nothing;
// winners split between partners count only where the leader can cross to the partner's.
TEST(DoubleDummy, KnownEndings)
{
    const struct
    {
        const char* leader;
        const char* next;
        const char* partner;
        const char* previous;
        Strain trump;
        int tricks;
    } cases[] = {
        {"AK.AK.A.A", "QJ.QJ.Q.Q", "32.32.2.2", "T9.T9.T.T", Strain::NoTrump, 6},
        {"32.32.2.2", "AK.AK.A.A", "54.54.3.3", "QJ.QJ.Q.Q", Strain::NoTrump, 0},
        // Spades trumps: the next hand ruffs the second heart with its ace, the leader the diamond
        // that follows; at no trump the next hand's diamond jack wins the last trick.
        {"K.AK..", "A.2.J.", "Q.3.2.", "J.4.3.", Strain::Spades, 2},
        {"K.AK..", "A.2.J.", "Q.3.2.", "J.4.3.", Strain::NoTrump, 2},
        // The partner's queen and jack fall under the leader's ace and king: no card to cross.
        {"AK.2..", "T9.A..", "QJ.3..", "87.K..", Strain::NoTrump, 2},
        // The ace, then the two to the partner's king and queen.
        {"A2.2..", "J.A4..", "KQ3...", "T.KQ..", Strain::NoTrump, 3},
        // The other side's four top trumps lie two and two: two tricks for it whatever the play.
        {"2.AK..", "AJ.3..", "3.QJ..", "KQ.4..", Strain::Spades, 1},
    };
    DoubleDummy solver;
    for (const auto& c : cases) {
        const std::array<SearchHand, 4> hands{hand(c.leader, c.trump), hand(c.next, c.trump),
                                              hand(c.partner, c.trump), hand(c.previous, c.trump)};
        EXPECT_EQ(solver.leaderTricks(hands, c.trump), c.tricks)
            << c.leader << " " << StrainLetterOf(c.trump);
    }
}

} // namespace
