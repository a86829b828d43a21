/*
 * Checks whether a call or a card is legal at this moment, given who asks and whose turn the game
 * phase names. The auction test starts with West to call, adds a 1H opening and then tries North's
 * possible answers, each of them also out of turn. The play test sets up only the fields it needs
 * and changes the phase, the led suit or the trick slot between checks. The order matters in both,
 * as later checks build on the state left by earlier ones.
 */
#include "engine/moverules.h"

#include <gtest/gtest.h>

#include "engine/auction.h"
#include "engine_test_support.h"

namespace {

using namespace engine;
using enginetest::card;

// A call counts only from the position whose turn it is, and only when the auction allows it.
TEST(MoveRules, ACallOnlyFromThePlaceToCall)
{
    DealState d;
    d.DealerPosition = Position::Left;
    d.GamePhase = phaseToCall(Position::Left);
    EXPECT_TRUE(CallLegalNow(d, Position::Left, CallCode::Pass));
    EXPECT_FALSE(CallLegalNow(d, Position::Top, CallCode::Pass)) << "another place's turn";
    EXPECT_FALSE(CallLegalNow(d, Position::Bottom, CallCode::Pass)) << "another place's turn";
    EXPECT_FALSE(CallLegalNow(d, Position::None, CallCode::Pass)) << "nobody";
    EXPECT_FALSE(CallLegalNow(d, Position::Left, CallCode::Double)) << "nothing to double";
    EXPECT_FALSE(CallLegalNow(d, Position::Left, CallCode::None)) << "no call";
    EXPECT_FALSE(CardLegalNow(d, Position::Left, 1)) << "no card during the auction";

    // West opens 1H, North is to call: 1H and below are insufficient, a double is an opponent's.
    ASSERT_TRUE(AddCall(d, SeatToCall(d), makeBid(1, Strain::Hearts)));
    // The turn has to pass from West to North here, because the table below expects Top's calls to
    // be accepted and Left's to be refused.
    NextCaller(d);
    TorgRefresh(d);
    const struct
    {
        CallCode call;
        bool legal;
        const char* what;
    } cases[] = {
        {makeBid(1, Strain::Hearts), false, "the same bid"},
        {makeBid(1, Strain::Clubs), false, "a lower bid"},
        {makeBid(1, Strain::Spades), true, "a higher bid"},
        {makeBid(7, Strain::NoTrump), true, "the highest bid"},
        {CallCode::Double, true, "a double of the opponent's bid"},
        {CallCode::Redouble, false, "a redouble without a double"},
        {CallCode::Pass, true, "a pass"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CallLegalNow(d, Position::Top, c.call), c.legal) << c.what;
        // Even a pass, which North may make, is refused to West, who has just called.
        EXPECT_FALSE(CallLegalNow(d, Position::Left, c.call)) << c.what << " out of turn";
    }

    // The phase still names Top as the caller, so the flag alone must refuse the pass.
    d.AuctionOver = true;
    EXPECT_FALSE(CallLegalNow(d, Position::Top, CallCode::Pass)) << "the auction is over";
    // Cleared again so that the next refusal comes from the play phase and not from the flag.
    d.AuctionOver = false;
    d.GamePhase = phaseToPlay(Position::Top);
    EXPECT_FALSE(CallLegalNow(d, Position::Top, CallCode::Pass)) << "no call during the play";
}

// A card counts only from the hand due (the declarer plays the dummy's), from a slot that holds
// a card, following suit when it can, and while the trick has room.
TEST(MoveRules, ACardOnlyFromTheHandDueAndByTheRules)
{
    DealState d;
    d.DeclarerPosition = Position::Right;
    d.DummyPosition = Position::Left;
    d.LedSuit = Suit::Hearts;
    d.NextTrickSlot = 2;
    for (const Position p : {Position::Left, Position::Right}) {
        // Slots 3 to 13 must be empty for the case of a slot already played. Both hands get the
        // same two cards, so slot 1 follows the heart lead and slot 2 does not, whichever hand is
        // due.
        d.Hands[p].fill(NoCard);
        d.Hands[p][1] = card("2H");
        d.Hands[p][2] = card("AS");
    }
    const struct
    {
        // The first is the hand whose turn it is, the second the place that tries to play; they
        // differ legally only when the declarer plays for the dummy.
        Position toPlay, from;
        int slot;
        bool legal;
        const char* what;
    } cases[] = {
        {Position::Right, Position::Right, 1, true, "the hand due, a legal card"},
        {Position::Right, Position::Top, 1, false, "another place's card"},
        {Position::Right, Position::None, 1, false, "nobody's card"},
        {Position::Right, Position::Right, 3, false, "a slot already played"},
        {Position::Right, Position::Right, 0, false, "no slot"},
        {Position::Right, Position::Right, 14, false, "a slot beyond the hand"},
        {Position::Right, Position::Right, 2, false, "a card that does not follow suit"},
        {Position::Left, Position::Right, 1, true, "the declarer plays the dummy's card"},
        {Position::Left, Position::Left, 1, false, "the dummy plays its own card"},
    };
    for (const auto& c : cases) {
        d.GamePhase = phaseToPlay(c.toPlay);
        EXPECT_EQ(CardLegalNow(d, c.from, c.slot), c.legal) << c.what;
    }

    d.GamePhase = phaseToPlay(Position::Right);
    // Slot 1 with no led suit means a new trick, so the ace of spades refused above may now be
    // played.
    d.NextTrickSlot = 1;
    d.LedSuit = Suit::None;
    EXPECT_TRUE(CardLegalNow(d, Position::Right, 2)) << "any card leads";
    // Four cards are down once the next slot is 5. No suit is led, so only the full trick stands
    // against the two of hearts.
    d.NextTrickSlot = 5;
    EXPECT_FALSE(CardLegalNow(d, Position::Right, 1)) << "the trick is full";
    d.GamePhase = PhaseTrickComplete;
    EXPECT_FALSE(CardLegalNow(d, Position::Right, 1)) << "a card after the trick is complete";
}

} // namespace
