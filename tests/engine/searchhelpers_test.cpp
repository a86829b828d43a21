/*
 * Checks the helpers the card search is built on: which cards are interchangeable, how many tricks
 * to expect, who wins a trick, how result lists are reduced, and how hands are sorted and read
 * from PBN text. Most hands are written as "S.H.D.C" strings and pass through the hand fixture,
 * which sorts them, so a card's slot is not its place in the text. The tests share no state; each
 * builds its own hands and tricks and calls the helpers directly.
 */
#include "engine/searchhelpers.h"

#include <gtest/gtest.h>

#include "engine/pbn.h"
#include "engine/sorthand.h"
#include "searchfixtures.h"

namespace {

using namespace engine;
using searchtest::hand;

// Finds the slot after sorting, so that an expected mask names a card and not a number: in
// ".KQ2.." the two lands in slot 1, the queen in 2 and the king in 3. The card must be in the hand
// for the answer to mean anything.
int slotOf(const SearchHand& h, Rank r, Suit s)
{
    return SlotOfCard(Card(r, s), h);
}

// Own queen and king skip the king; ten and queen with the jack elsewhere skip nothing; with
// the jack played they skip the queen; a card of the trick between them keeps them apart.
TEST(EquivalentSlots, TouchingCardsOnceOthersAreCounted)
{
    const SearchHand none = hand("...");
    const SearchTrick empty{};
    const SearchHand kq = hand(".KQ2..");
    EXPECT_EQ(EquivalentSlots(kq, hand(".A3.."), none, none, empty),
              slotBit(slotOf(kq, Rank::King, Suit::Hearts)));

    const SearchHand tq = hand(".QT..");
    EXPECT_EQ(EquivalentSlots(tq, hand(".J.."), none, none, empty), 0);
    // No hand and no trick shows the jack, so nothing lies between ten and queen and they count as
    // touching. The ace held elsewhere is above both and changes nothing.
    EXPECT_EQ(EquivalentSlots(tq, hand(".A.."), none, none, empty),
              slotBit(slotOf(tq, Rank::Queen, Suit::Hearts)));

    SearchTrick jackLed{};
    jackLed[1] = Card(Rank::Jack, Suit::Hearts);
    // The jack is in no hand now, yet it still separates the two cards: the queen beats it and the
    // ten does not.
    EXPECT_EQ(EquivalentSlots(tq, none, none, none, jackLed), 0);

    // Different suits never pair.
    EXPECT_EQ(EquivalentSlots(hand("2.3.4.5"), none, none, none, empty), 0);
}

TEST(EstimateTricks, NothingCountedSharesHalfEach)
{
    // Three cards each in one suit and no top run for anyone decides nothing: 3 / 2 rounds to 2.
    const TrickSplit t = EstimateTricks(hand("..."), hand("..."), hand("..."), hand("..."), Strain::NoTrump);
    EXPECT_EQ(t.mine, 0);
    std::array<SuitRanks, 4> hands{};
    // Both sides round 1.5 up, so the two estimates add up to 4 with only three tricks left; a
    // caller cannot rely on the sum matching the tricks that remain.
    EXPECT_EQ(EstimateTricks(hands, 3, Strain::NoTrump).mine, 2);
    EXPECT_EQ(EstimateTricks(hands, 3, Strain::NoTrump).theirs, 2);
}

TEST(EstimateTricks, TopCardsAtNoTrump)
{
    // The mover's side holds every top heart and more of them than the others: all its tricks.
    const TrickSplit t =
        EstimateTricks(hand(".AKQ.."), hand(".432.."), hand(".J65.."), hand(".T98.."), Strain::NoTrump);
    EXPECT_EQ(t.mine, 3);
    EXPECT_EQ(t.theirs, 0);
}

// The answer is a place in the trick, 1 to 4 in order of play, and not a seat. With clubs as
// trumps the three in place 4 beats even the ace of spades.
TEST(SearchTrickWinner, HighestTrumpElseHighestOfTheLead)
{
    SearchTrick t{};
    t[1] = Card(Rank::Two, Suit::Hearts);
    t[2] = Card(Rank::Ace, Suit::Spades);
    t[3] = Card(Rank::Five, Suit::Hearts);
    t[4] = Card(Rank::Three, Suit::Clubs);
    EXPECT_EQ(SearchTrickWinner(t, Strain::NoTrump), 3) << "a higher card of another suit does not win";
    EXPECT_EQ(SearchTrickWinner(t, Strain::Spades), 2);
    EXPECT_EQ(SearchTrickWinner(t, Strain::Clubs), 4);
}

TEST(SearchRanks, ResultListsAndRanks)
{
    ResultList all20;
    all20.fill(NoResult);
    EXPECT_EQ(LowestRank(all20), NoResult);
    EXPECT_EQ(HighestRank(all20), NoResult);
    ResultList some = all20;
    some[3] = 4;
    // Zero tricks is a real result and must not be confused with NoResult: the lowest rank becomes
    // 0 here, while the unfilled entries are passed over.
    some[9] = 0;
    some[12] = 7;
    EXPECT_EQ(LowestRank(some), 0);
    EXPECT_EQ(HighestRank(some), 7);

    const SearchHand h = hand("AQ5..K.");
    // Ranks count from 1 for the two up to 13 for the ace, so the five is 4. The cards are
    // numbered from the highest down, and asking for one more than the suit holds gives 0.
    EXPECT_EQ(NthRankInSuit(h, Suit::Spades, 1), 13);
    EXPECT_EQ(NthRankInSuit(h, Suit::Spades, 3), 4);
    EXPECT_EQ(NthRankInSuit(h, Suit::Spades, 4), 0);
    EXPECT_EQ(CountCards(h), 4);
    EXPECT_EQ(RankChar(9), '1');
    EXPECT_EQ(RankChar(13), 0xD2);
    // Ranks run from 1 to 13, and the values just outside on both sides yield 0.
    EXPECT_EQ(RankChar(0), 0);
    EXPECT_EQ(RankChar(14), 0);
}

// The bridge order puts the trump suit last and the ranks up within a suit.
TEST(SortHand, TrumpLastRanksAscending)
{
    HandSlots h{};
    h[2] = Card(Rank::Ace, Suit::Hearts);
    h[4] = Card(Rank::Two, Suit::Spades);
    h[7] = Card(Rank::King, Suit::Clubs);
    h[9] = Card(Rank::Three, Suit::Diamonds);
    h[11] = Card(Rank::Two, Suit::Hearts);
    HandSlotMarks marks{};
    marks[2] = 7;
    HandSlots hearts = h;
    // Five cards scattered over slots 2 to 11 close up into slots 1 to 5, and the return value is
    // their number. The ace of hearts goes from slot 2 to slot 5 and takes its mark of 7 along.
    EXPECT_EQ(SortHand(hearts, &marks, Strain::Hearts), 5);
    const std::vector<Card> expected{Card(Rank::King, Suit::Clubs), Card(Rank::Three, Suit::Diamonds),
                                     Card(Rank::Two, Suit::Spades), Card(Rank::Two, Suit::Hearts),
                                     Card(Rank::Ace, Suit::Hearts)};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(hearts[i], expected[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(marks[5], 7) << "the mark travels with its card";
    EXPECT_TRUE(hearts[6].isEmpty());
    EXPECT_EQ(marks[6], PlayedMark);
    EXPECT_EQ(SuitOrder(Strain::NoTrump), SuitOrder(Strain::Spades));
}

TEST(Pbn, ParsesAndRejects)
{
    std::string error;
    // The letter names the seat of the first hand and the others follow clockwise, so the four
    // hands are South, West, North and East. Cards keep their written order, which is what lets
    // the formatted text below match the input exactly.
    const auto deal = ParsePbnDeal("S:AK.Q.. 2.3..4 .J.T.3 4.2..5", error);
    ASSERT_TRUE(deal) << error;
    EXPECT_EQ(deal->CardsPerHand, 3);
    EXPECT_EQ(deal->Hands[Seat::South][1], Card(Rank::Ace, Suit::Spades));
    EXPECT_EQ(deal->Hands[Seat::East][3], Card(Rank::Five, Suit::Clubs));
    EXPECT_EQ(FormatPbnDeal(deal->Hands, Seat::South), "S:AK.Q.. 2.3..4 .J.T.3 4.2..5");
    for (const char* bad :
         {"", "X:...", "N:AK.Q.. 2.3.. .J.T.", "N:AK.Q.. 2.3.. .J.T. 4..5", "N:AK.Q.. 2.3.. .J.T. A...5",
          "N:AK.Q.. 2.3.. .J.T. 4...Z", "N:... ... ... ...", "N:AK.Q.. 2.3.. .J.T. 4...5 "})
        EXPECT_FALSE(ParsePbnDeal(bad, error)) << bad;
}

} // namespace
