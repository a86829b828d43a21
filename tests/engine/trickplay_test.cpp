/*
 * Checks how a trick runs: a card leaves its hand, the fourth card settles the winner, and the
 * table is cleared for the next lead or the deal ends. PlayCard empties the slot, fills the next
 * place in the trick and moves the phase to the next position, and on the fourth card it also
 * credits the winning side. NextTrick must follow before another card can be played. The remaining
 * tests cover the tricks each side still needs, refused plays and the duty to follow suit.
 */
#include "engine/trickplay.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/handquery.h"
#include "engine_test_support.h"

namespace {

using namespace engine;
using enginetest::card;

OneBased<Card, 4> trickOf(std::initializer_list<const char*> cards)
{
    OneBased<Card, 4> t{};
    int i = 1;
    for (const char* c : cards)
        t[i++] = *c ? card(c) : NoCard;
    return t;
}

// The result is a place in the trick, not a table position, and 0 when nothing was led. A trump
// beats any card of the led suit, and among trumps the highest wins: in the overruff the seven in
// place 3 beats the three in place 2.
TEST(WinningSlot, Cases)
{
    const struct
    {
        const char* what;
        Strain trump;
        OneBased<Card, 4> trick;
        int winner;
    } cases[] = {
        {"no trump: highest of the led suit", Strain::NoTrump, trickOf({"5H", "KH", "AS", "2H"}), 2},
        {"no trump: a higher card of another suit", Strain::NoTrump, trickOf({"2C", "AD", "AH", "AS"}), 1},
        {"one trump among the led suit", Strain::Spades, trickOf({"5H", "KH", "2S", "AH"}), 3},
        {"overruff", Strain::Spades, trickOf({"5H", "3S", "7S", "AH"}), 3},
        {"trumps led", Strain::Spades, trickOf({"2S", "AH", "3S", "KS"}), 4},
        {"a discard never wins", Strain::Hearts, trickOf({"5D", "AC", "KS", "4D"}), 1},
        {"no trump played", Strain::Clubs, trickOf({"TD", "QD", "AD", "9D"}), 3},
        {"only the lead so far", Strain::NoTrump, trickOf({"KH", "", "", ""}), 1},
        {"an empty trick has no winner", Strain::NoTrump, trickOf({"", "", "", ""}), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WinningSlot(c.trick, c.trump), c.winner) << c.what;
}

// The small trick in four spades, East (right) to lead.
class TrickTest : public ::testing::Test
{
  protected:
    TrickTest() : d(enginetest::twoCardsInFourSpades()) {}
    DealState d;
    enginetest::RecordingObserver seen;
};

// An emptied slot has rank value 99, which is above the ace, so code that compares ranks has to
// check for an empty card first.
TEST_F(TrickTest, PlayedSlotIsEmptyWithMark99)
{
    ASSERT_TRUE(PlayCard(d, Position::Right, 1));
    EXPECT_TRUE(d.Hands[Position::Right][1].isEmpty());
    EXPECT_EQ(cardCode(d.Hands[Position::Right][1]), (CardCode{'#', '#'}));
    EXPECT_EQ(d.HandMarks[Position::Right][1], 99);
    EXPECT_EQ(d.Hands[Position::Right][1].rankValue(), 99);
    EXPECT_EQ(d.CardsLeft[Position::Right], 1);
    EXPECT_EQ(d.TrickCards[1], card("KH"));
    // The first card of a trick sets the led suit, which stays until NextTrick clears it.
    EXPECT_EQ(d.LedSuit, Suit::Hearts);
    EXPECT_EQ(d.NextTrickSlot, 2);
    EXPECT_EQ(d.GamePhase, phaseToPlay(Position::Bottom));
    EXPECT_TRUE(seen.sounds.empty()) << "the table session has the card sound played";
}

// What each card did: its hand, slot and card, its place in the trick, and the fourth completes it.
TEST_F(TrickTest, RuffWinsAndTheSidesCount)
{
    std::vector<CardPlayed> played;
    const auto play = [&](Position p) {
        const std::optional<CardPlayed> card = PlayCard(d, p, 1);
        // A failed assertion here leaves only the lambda and the test goes on, so the size check
        // further down is what keeps the indexing of played within bounds.
        ASSERT_TRUE(card.has_value());
        played.push_back(*card);
    };
    play(Position::Right);
    play(Position::Bottom);
    EXPECT_EQ(d.GamePhase, phaseToPlay(Position::Left)); // 14 becomes 11
    play(Position::Left);
    play(Position::Top);
    EXPECT_EQ(d.GamePhase, PhaseTrickComplete);
    // Five means the trick is full; the value stays until NextTrick sets it back to 1.
    EXPECT_EQ(d.NextTrickSlot, 5);
    EXPECT_EQ(d.TrickLeader, Position::Top);
    EXPECT_EQ(d.SideTricks[2], 1);
    EXPECT_EQ(d.SideTricks[1], 0);
    // Four spades needs 10 tricks and the declaring side has 1, so 9 remain. The defenders need 13
    // - 10 + 1 = 4 to beat it and have none yet.
    EXPECT_EQ(TricksWanted(d, Side::TopBottom), 9);
    EXPECT_EQ(TricksWanted(d, Side::LeftRight), 4);
    ASSERT_EQ(played.size(), 4u);
    const struct
    {
        Position position;
        const char* card;
    } expected[] = {
        {Position::Right, "KH"}, {Position::Bottom, "2H"}, {Position::Left, "AH"}, {Position::Top, "3S"}};
    for (int k = 1; k <= 4; ++k) {
        const CardPlayed& c = played[std::size_t(k - 1)];
        EXPECT_EQ(c.position, expected[k - 1].position) << k;
        EXPECT_EQ(c.slot, 1) << k;
        EXPECT_EQ(c.card, card(expected[k - 1].card)) << k;
        EXPECT_EQ(c.trickSlot, k);
        EXPECT_EQ(c.trickComplete, k == 4) << k;
    }
    EXPECT_TRUE(seen.boards.empty()) << "the view draws the boards of a complete trick";

    // False means that cards are left and the winner opens the next trick; true, as in
    // LastTrickEndsTheDeal, means the deal is over.
    EXPECT_FALSE(NextTrick(d));
    EXPECT_EQ(d.GamePhase, phaseToPlay(Position::Top));
    EXPECT_EQ(d.TrickOpener, Position::Top);
    EXPECT_EQ(d.NextTrickSlot, 1);
    EXPECT_EQ(d.TrickNumber, 2);
    EXPECT_EQ(d.LedSuit, Suit::None);
    for (Card c : d.TrickCards)
        EXPECT_TRUE(c.isEmpty());
}

// TrickWinner reads TrickLeader as the position that led and then overwrites it with the winner,
// so it must run only once for a trick. The winning ace is in place 3, two positions after Right:
// 3 + 2 = 5 wraps round to 1, Left.
TEST_F(TrickTest, LeaderThreeWinningSlotThreeIsPositionOne)
{
    d.TrumpLetter = Strain::NoTrump;
    d.TrickLeader = Position::Right;
    d.TrickCards = trickOf({"5H", "9H", "AH", "2H"});
    TrickWinner(d);
    EXPECT_EQ(d.TrickLeader, Position::Left);
    EXPECT_EQ(d.SideTricks[1], 1);
}

// A side past its goal wants 0 and never a negative number: 10 - 11 and 4 - 5 both stop there,
// while 4 - 2 leaves 2.
TEST_F(TrickTest, TricksWantedStopAtZero)
{
    d.SideTricks[2] = 11;
    d.SideTricks[1] = 5;
    EXPECT_EQ(TricksWanted(d, Side::TopBottom), 0);
    EXPECT_EQ(TricksWanted(d, Side::LeftRight), 0);
    d.SideTricks[1] = 2;
    EXPECT_EQ(TricksWanted(d, Side::LeftRight), 2);
}

// Each hand really holds two cards, but the count is lowered to 1, so CardsLeft and not the slots
// decides when the deal is over.
TEST_F(TrickTest, LastTrickEndsTheDeal)
{
    for (Position p : {Position::Right, Position::Bottom, Position::Left, Position::Top})
        d.CardsLeft[p] = 1;
    PlayCard(d, Position::Right, 1);
    PlayCard(d, Position::Bottom, 1);
    PlayCard(d, Position::Left, 1);
    PlayCard(d, Position::Top, 1);
    EXPECT_TRUE(NextTrick(d));
    EXPECT_EQ(d.GamePhase, PhaseDealOver);
}

// A refused card must leave the state alone: Bottom still has both its cards at the end. Slots run
// from 1 to 13, so 0 and 14 are the nearest values outside.
TEST_F(TrickTest, NothingIsPlayedFromAnEmptyOrUnknownSlot)
{
    EXPECT_FALSE(PlayCard(d, Position::Right, 3)); // holds no card
    EXPECT_FALSE(PlayCard(d, Position::Right, 0));
    EXPECT_FALSE(PlayCard(d, Position::Right, 14));
    PlayCard(d, Position::Right, 1);
    EXPECT_FALSE(PlayCard(d, Position::Right, 1)); // already played
    d.NextTrickSlot = 5;
    EXPECT_FALSE(PlayCard(d, Position::Bottom, 1)); // the trick is full
    EXPECT_EQ(d.CardsLeft[Position::Bottom], 2);
}

struct FollowSuitCase
{
    const char* name;
    Suit led;
    std::vector<Card> hand;
    int slot;
    bool broken;
};

// The base class gives each case its own test, so a failure is reported under the name of the
// case.
class FollowSuit : public ::testing::TestWithParam<FollowSuitCase>
{
};

const Card H2{Rank::Two, Suit::Hearts}, HA{Rank::Ace, Suit::Hearts}, S5{Rank::Five, Suit::Spades},
    C9{Rank::Nine, Suit::Clubs};

// Cards go into slots 1 and up to match the slot of the case. A play breaks the rule only when a
// suit was led, the hand holds that suit and the chosen card is of another one; a slot outside the
// hand counts as no breach.
TEST_P(FollowSuit, BreaksOnlyWithTheLedSuitInHand)
{
    const FollowSuitCase& c = GetParam();
    DealState d;
    d.LedSuit = c.led;
    for (std::size_t i = 0; i < c.hand.size(); ++i)
        d.Hands[Position::Bottom][static_cast<int>(i) + 1] = c.hand[i];
    EXPECT_EQ(FollowSuitBroken(d, Position::Bottom, c.slot), c.broken);
}

INSTANTIATE_TEST_SUITE_P(Cases, FollowSuit,
                         ::testing::Values(FollowSuitCase{"HoldsTheLedSuit", Suit::Hearts, {S5, H2}, 1, true},
                                           FollowSuitCase{"Follows", Suit::Hearts, {S5, H2}, 2, false},
                                           FollowSuitCase{"Void", Suit::Hearts, {S5, C9}, 1, false},
                                           FollowSuitCase{"Lead", Suit::None, {S5, HA}, 1, false},
                                           FollowSuitCase{"NoSuchSlot", Suit::Hearts, {S5, HA}, 14, false}),
                         [](const ::testing::TestParamInfo<FollowSuitCase>& info) {
                             // GoogleTest builds the test name from this text, so case names must
                             // be unique and contain no spaces or punctuation.
                             return std::string(info.param.name);
                         });

} // namespace
