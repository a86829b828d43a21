// One whole deal through the rules: shuffle, deal, auction, thirteen tricks, score.
#include <gtest/gtest.h>

#include "engine/auction.h"
#include "engine/handquery.h"
#include "engine/scoring.h"
#include "engine/shuffle.h"
#include "engine/trickplay.h"
#include "engine_test_support.h"

namespace {

using namespace engine;

// The first card that follows suit, else the first card held.
int followingSlot(const DealState& d, Position p)
{
    // Slots count from 1, so 0 means that no card has been found yet, and it is also the result
    // for an empty hand.
    int any = 0;
    for (int s = 1; s <= HandSize; ++s) {
        const Card c = d.Hands[p][s];
        if (c.isEmpty()) continue;
        // Slot 1 of the trick is the lead, where any card will do and LedSuit must not be
        // consulted.
        if (d.NextTrickSlot == 1 || c.suit() == d.LedSuit) return s;
        if (!any) any = s;
    }
    return any;
}

// A card is in exactly one place and CardsLeft counts the hand.
void expectConsistent(const DealState& d, const std::vector<Card>& gone)
{
    int seen[DeckSize + 1] = {};
    for (int p = 1; p <= PositionCount; ++p) {
        int held = 0;
        for (Card c : d.Hands[p])
            if (c.isCard()) {
                ++seen[c.index()];
                ++held;
            }
        EXPECT_EQ(held, d.CardsLeft[p]) << "position " << p;
    }
    for (Card c : gone)
        ++seen[c.index()];
    // A count of 0 is a lost card; 2 is a card that was played but still sits in a hand, or is
    // held twice.
    for (int i = 1; i <= DeckSize; ++i)
        EXPECT_EQ(seen[i], 1) << "card " << i;
}

TEST(WholeDeal, FromShuffleToScore)
{
    DealState d;
    Random random(77);
    d.DealCounter = 7; // South deals, both vulnerable
    ShuffleDeck(d, random);
    ResetForDeal(d);
    DealHands(d);
    // During the auction GamePhase holds the number of the position whose turn it is, here the
    // dealer's.
    ASSERT_EQ(toInt(d.GamePhase), toInt(Position::Bottom));

    for (const CallCode c : {makeBid(1, Strain::NoTrump), CallCode::Pass, CallCode::Pass, CallCode::Pass}) {
        ASSERT_TRUE(CallAllowed(d, c));
        ASSERT_TRUE(AddCall(d, SeatToCall(d), c));
        TorgRefresh(d);
    }
    ASSERT_TRUE(d.AuctionOver);
    ASSERT_EQ(d.DeclarerPosition, Position::Bottom);

    // The opening lead comes from the hand after declarer. Leader and opener are the same for the
    // first trick, and the phase is derived from the leader, so it is set last.
    d.TrickLeader = d.TrickOpener = nextPosition(d.DeclarerPosition);
    d.GamePhase = phaseToPlay(d.TrickLeader);
    std::vector<Card> gone;
    for (int trick = 1; trick <= 13; ++trick) {
        for (int k = 1; k <= 4; ++k) {
            // The player is read from the phase before every card, since the winner of one trick
            // leads to the next.
            const Position p = playingPosition(d.GamePhase);
            const int slot = followingSlot(d, p);
            // Note the card before playing it: PlayCard takes it out of the hand, and the slot no
            // longer tells which card it was.
            gone.push_back(d.Hands[p][slot]);
            ASSERT_TRUE(PlayCard(d, p, slot));
        }
        ASSERT_EQ(d.GamePhase, PhaseTrickComplete);
        expectConsistent(d, gone);
        NextTrick(d);
    }
    EXPECT_EQ(d.GamePhase, PhaseDealOver);
    EXPECT_EQ(d.SideTricks[1] + d.SideTricks[2], 13);
    for (const CardList52& list : d.KnownAbsent)
        for (Card c : list)
            EXPECT_TRUE(c.isCard());

    const DealScore s = ScoreDeal(d, {}).score;
    // Declarer sits at the bottom, so the tricks of side 2 are the ones that count for the
    // contract.
    const int made = d.SideTricks[2];
    EXPECT_EQ(s.Total, ScoreContract(makeBid(1, Strain::NoTrump), 0, true, made).Total);
    // Only one side scores on a deal, so the sum gives the amount whether the contract was made or
    // went down.
    EXPECT_EQ(d.SideScore[1] + d.SideScore[2], s.amount());
    EXPECT_EQ(d.GamePhase, PhaseDealScored);
}

} // namespace
