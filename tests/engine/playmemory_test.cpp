/*
 * Checks what each position's list of cards known to be absent learns from the play. A card put
 * into the trick goes into every list, and one that does not follow the lead also adds the whole
 * led suit to its player's list. The fixture sets the leader once, and put feeds cards through
 * PlayMemory, while the last tests work on the lists directly.
 */
#include "engine/playmemory.h"

#include <gtest/gtest.h>

#include "engine/handquery.h"
#include "engine_test_support.h"

namespace {

using namespace engine;
using enginetest::card;

int known(const CardList52& list)
{
    int n = 0;
    for (Card c : list)
        n += c.isCard();
    return n;
}

class PlayMemoryTest : public ::testing::Test
{
  protected:
    // Position 2 leads; slot k of the trick is played by position 2 + k - 1.
    void put(int place, const char* c)
    {
        d.TrickCards[place] = card(c);
        // The card must already lie in the trick, as PlayMemory is given only its place.
        PlayMemory(d, place);
    }
    DealState d = [] {
        DealState s;
        s.TrickLeader = Position::Top;
        return s;
    }();
};

TEST_F(PlayMemoryTest, TheLeadGoesIntoEveryList)
{
    put(1, "KH");
    for (const CardList52& list : d.KnownAbsent) {
        EXPECT_EQ(list[1], card("KH"));
        EXPECT_EQ(known(list), 1);
    }
}

TEST_F(PlayMemoryTest, ADiscardShowsAVoid)
{
    put(1, "KH");
    put(2, "5H");
    put(3, "3C"); // position 4 shows out of hearts
    const CardList52& bottom = d.KnownAbsent[Position::Bottom];
    for (int r = 1; r <= RankCount; ++r)
        EXPECT_TRUE(CardInSlots52(bottom, Card(static_cast<Rank>(r), Suit::Hearts))) << r;
    // The king, the five and the club are three entries; the void adds the eleven other hearts.
    EXPECT_EQ(known(bottom), 14); // thirteen hearts and the discard, none twice
    EXPECT_EQ(known(d.KnownAbsent[Position::Left]), 3);

    // The same void again teaches nothing but the card.
    d.TrickCards.fill(NoCard);
    put(1, "2H");
    put(3, "4D");
    EXPECT_EQ(known(bottom), 15);
}

TEST_F(PlayMemoryTest, ARuffCountsLikeADiscard)
{
    put(1, "AD");
    // Place 4 wraps round from the leader at position 2 to position 1, which is Left.
    put(4, "2S"); // position 1 ruffs
    EXPECT_TRUE(CardInSlots52(d.KnownAbsent[Position::Left], card("QD")));
    EXPECT_FALSE(CardInSlots52(d.KnownAbsent[Position::Right], card("QD")));
}

TEST(AddKnownCard, FirstFreeSlotAndNoRepeats)
{
    CardList52 list{};
    AddKnownCard(card("2C"), list);
    AddKnownCard(card("AS"), list);
    AddKnownCard(card("2C"), list);
    AddKnownCard(NoCard, list);
    EXPECT_EQ(list[1], card("2C"));
    EXPECT_EQ(list[2], card("AS"));
    EXPECT_TRUE(list[3].isEmpty());
    // Two of the 52 cards are already listed, so the loop adds fifty and fills the list exactly.
    for (int i = 1; i <= DeckSize; ++i)
        AddKnownCard(Card::fromIndex(i), list);
    EXPECT_EQ(known(list), 52);
}

TEST(ClearPlayMemory, EmptiesAllLists)
{
    DealState d;
    // Slot 7 is filled with nothing before it, so clearing may not stop at the first empty slot.
    d.KnownAbsent[Position::Right][7] = card("9S");
    ClearPlayMemory(d);
    for (const CardList52& list : d.KnownAbsent)
        EXPECT_EQ(known(list), 0);
}

} // namespace
