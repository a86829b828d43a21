/*
 * Checks the queries on hands, card lists and tricks, above all what they answer when there is
 * nothing to find. Most tests share one hand with two played slots; the others build a nearly
 * empty hand, a long list or a trick. A missing rank or slot is reported as 0, a missing card as
 * the empty card.
 */
#include "engine/handquery.h"

#include <gtest/gtest.h>

#include "engine/dealstate.h"
#include "engine_test_support.h"

namespace {

using namespace engine;
using enginetest::card;

// A hand in the middle of play: slots 2 and 5 are played.
HandSlots handInPlay()
{
    HandSlots h{};
    const char* cards[] = {"2H", "", "QH", "AS", "", "5H", "TC", "3D", "9D", "KD", "2S", "7C", "JH"};
    // The texts count from 0 and the slots from 1, so cards[9], the king of diamonds, lands in
    // slot 10, where RanksAndSlots looks for it.
    for (int i = 1; i <= HandSize; ++i)
        h[i] = *cards[i - 1] ? card(cards[i - 1]) : NoCard;
    return h;
}

TEST(HandQuery, PlayedSlotsAreNeverCounted)
{
    const HandSlots h = handInPlay();
    EXPECT_EQ(CountSuit(h, Suit::Hearts), 4);
    // Asking for no suit or for NoCard must not match the two played slots, which hold NoCard
    // themselves.
    EXPECT_EQ(CountSuit(h, Suit::None), 0);
    EXPECT_FALSE(SuitInHand(h, Suit::None));
    EXPECT_FALSE(CardInHand(h, NoCard));
    EXPECT_EQ(SlotOfCard(NoCard, h), 0);
    EXPECT_EQ(HandMinRankInSuit(h, Suit::None), 0);
    EXPECT_EQ(HandMaxRankInSuit(h, Suit::None), 0);
}

TEST(HandQuery, RanksAndSlots)
{
    const HandSlots h = handInPlay();
    EXPECT_EQ(SlotOfCard(card("KD"), h), 10);
    EXPECT_EQ(SlotOfCard(card("KS"), h), 0);
    EXPECT_EQ(HandMaxRankInSuit(h, Suit::Hearts), static_cast<int>(Rank::Queen));
    EXPECT_EQ(HandMinRankInSuit(h, Suit::Hearts), static_cast<int>(Rank::Two));
    EXPECT_EQ(HandMinRankInSuit(h, Suit::Clubs), static_cast<int>(Rank::Seven));
    EXPECT_EQ(HighestOfSuit(h, Suit::Diamonds), card("KD"));
    EXPECT_EQ(MaxRankInSuit(h, Suit::Spades), static_cast<int>(Rank::Ace));
}

TEST(HandQuery, VoidSuit)
{
    HandSlots h{};
    h[1] = card("AS");
    // Ranks start at 1 for the two, so 0 cannot be mistaken for a card.
    EXPECT_EQ(HandMinRankInSuit(h, Suit::Hearts), 0);
    EXPECT_EQ(HandMaxRankInSuit(h, Suit::Hearts), 0);
    EXPECT_TRUE(HighestOfSuit(h, Suit::Hearts).isEmpty());
    EXPECT_FALSE(SuitInSlots13(h, Suit::Hearts));
}

// A 52-slot list: only slots 1..13 count for the "13" queries.
TEST(HandQuery, SlotLimits)
{
    CardList52 list{};
    list[14] = card("AH");
    EXPECT_FALSE(CardInSlots13(list, card("AH")));
    EXPECT_TRUE(CardInSlots52(list, card("AH")));
    EXPECT_FALSE(SuitInSlots13(list, Suit::Hearts));
    // The ace in slot 14 lies past the limit for this query too.
    EXPECT_EQ(MaxRankInSuit(list, Suit::Hearts), 0);
}

TEST(HandQuery, Trick)
{
    OneBased<Card, 4> t{};
    t[1] = card("9D");
    EXPECT_EQ(TrickWinnerRank(t), static_cast<int>(Rank::Nine));
    t[2] = card("AS");
    t[3] = card("JD");
    // The ace of spades does not follow the diamond lead, so the jack beats the nine and the ace
    // is passed over.
    EXPECT_EQ(TrickWinnerRank(t), static_cast<int>(Rank::Jack));
    EXPECT_EQ(TrickHighInSuit(t, Suit::Spades), static_cast<int>(Rank::Ace));
    EXPECT_EQ(TrickHighInSuit(t, Suit::Clubs), 0);
    EXPECT_EQ(TrickHighInSuit(t, Suit::None), 0);
    EXPECT_EQ(TrickWinnerRank(OneBased<Card, 4>{}), 0);
}

} // namespace
