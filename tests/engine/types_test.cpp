/*
 * Pins the two-byte card codes, the step arithmetic of table positions, and the shuffle and deal
 * that build a DealState from them. Cards are numbered 1 to 52, and most checks go through that
 * number, so a change to the numbering shows up in nearly every test. The shuffle and random tests
 * use fixed seeds, which makes a failure repeatable.
 */
#include "engine/types.h"

#include <gtest/gtest.h>
#include <set>

#include "engine/shuffle.h"

namespace {

using namespace engine;

std::string bytes(CardCode c)
{
    return std::string(c.begin(), c.end());
}

TEST(CardCode, CodePageBytes)
{
    // The ten of hearts is card 33, the jack of hearts 37, the ace of spades 52.
    EXPECT_EQ(bytes(cardCode(Card::fromIndex(33))), "1\xF7");
    // Four cards share a rank and the index runs through the suits first: (33 - 1) / 4 + 1 = 9.
    // The deuces therefore have rank value 1 and the aces 13.
    EXPECT_EQ(Card::fromIndex(33).rankValue(), 9);
    EXPECT_EQ(bytes(cardCode(Card::fromIndex(37))), "\xC2\xF7");
    EXPECT_EQ(bytes(cardCode(Card::fromIndex(52))), "\xD2\xEF");
    EXPECT_EQ(Card::fromIndex(52).rankValue(), 13);
    EXPECT_EQ(bytes(cardCode(Card::fromIndex(1))), "2\xF7");
    EXPECT_EQ(bytes(cardCode(Card::fromIndex(2))), "2\xE1");
    EXPECT_EQ(bytes(cardCode(Card::fromIndex(3))), "2\xEA");
    // The ten keeps only its first digit, so that every code stays two bytes long.
    EXPECT_EQ(bytes(cardCode(Card(Rank::Ten, Suit::Clubs))), "1\xEA");
    EXPECT_EQ(bytes(cardCode(NoCard)), "##");
}

TEST(CardCode, RoundTripAndSpecialCodes)
{
    for (int i = 1; i <= DeckSize; ++i) {
        const Card c = Card::fromIndex(i);
        const CardCode code = cardCode(c);
        // The view is given its length because the code has no closing zero byte; a view made from
        // the pointer alone would read past it.
        EXPECT_EQ(cardFromCode(std::string_view(code.data(), 2)), c) << i;
    }
    // An empty slot is a valid result, NoCard, and differs from nullopt, which means that the text
    // is no card code at all.
    EXPECT_EQ(cardFromCode("##"), NoCard);
    EXPECT_EQ(cardFromCode("\xD2\xEFxyz"), Card(Rank::Ace, Suit::Spades)); // cut to two bytes
    EXPECT_EQ(cardFromCode("No"), std::nullopt);
    EXPECT_EQ(cardFromCode("--"), std::nullopt);
    EXPECT_EQ(cardFromCode(""), std::nullopt);
    EXPECT_EQ(cardFromCode("#"), std::nullopt);
    EXPECT_EQ(cardFromCode("#\xF7"), std::nullopt);
}

TEST(Card, EmptySlotHasNoSuit)
{
    EXPECT_EQ(NoCard.suit(), Suit::None);
    EXPECT_EQ(NoCard.rank(), Rank::None);
    // No trump has no suit but does have a letter of its own, while the missing suit gives 0.
    EXPECT_EQ(suitOf(Strain::NoTrump), Suit::None);
    EXPECT_EQ(strainLetter(Strain::NoTrump), '#');
    EXPECT_EQ(strainLetter(Strain::Clubs), 0xEA);
    EXPECT_EQ(suitLetter(Suit::None), 0);
}

TEST(Positions, WrapBothWays)
{
    EXPECT_EQ(nextPosition(Position::Bottom), Position::Left);
    EXPECT_EQ(nextPosition(Position::Right, 3), Position::Top);
    EXPECT_EQ(nextPosition(Position::Left, -1), Position::Bottom);
    // Play order is left, top, right, bottom. Six steps back are one full turn and two more: left,
    // bottom, right.
    EXPECT_EQ(nextPosition(Position::Left, -6), Position::Right);
    EXPECT_EQ(partnerOf(Position::Top), Position::Bottom);
    EXPECT_EQ(partnerOf(Seat::West), Seat::East);
    EXPECT_EQ(sideOf(Position::Right), Side::LeftRight);
    EXPECT_EQ(sideOf(Position::Bottom), Side::TopBottom);
}

TEST(ShuffleDeck, EveryCardOnceWithMarksZero)
{
    DealState d;
    // Marks start at a nonzero value, so the zeros checked below must come from the shuffle.
    d.DeckMarks.fill(7);
    Random random(12345);
    for (int round = 0; round < 20; ++round) {
        ShuffleDeck(d, random);
        std::set<int> seen;
        for (Card c : d.DeckCards) {
            EXPECT_TRUE(c.isCard());
            seen.insert(c.index());
        }
        // 52 cards were inserted, so a smaller set would mean that one came twice and another is
        // lost.
        EXPECT_EQ(seen.size(), 52u);
        for (std::uint8_t m : d.DeckMarks)
            EXPECT_EQ(m, 0);
    }
}

TEST(ShuffleDeck, SameSeedSameDeal)
{
    DealState a, b, c;
    Random ra(2026), rb(2026), rc(2027);
    ShuffleDeck(a, ra);
    ShuffleDeck(b, rb);
    ShuffleDeck(c, rc);
    EXPECT_EQ(a.DeckCards, b.DeckCards);
    EXPECT_NE(a.DeckCards, c.DeckCards);
    // The generator is our own: this deal is the same on every compiler and library.
    const int first[8] = {24, 14, 51, 45, 8, 49, 35, 3};
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(a.DeckCards[i].index(), first[i - 1]) << i;
}

TEST(Random, BelowStaysInRange)
{
    Random r(1);
    int hits[6] = {};
    // About 1000 hits are expected for each value, so an empty counter means a value that cannot
    // be drawn.
    for (int i = 0; i < 6000; ++i) {
        const int v = r.below(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++hits[v];
    }
    for (int h : hits)
        EXPECT_GT(h, 0);
    EXPECT_EQ(r.below(1), 0);
}

TEST(DealHands, QuartersToTheSeatsPositions)
{
    DealState d;
    for (int i = 1; i <= DeckSize; ++i) {
        d.DeckCards[i] = Card::fromIndex(i);
        // The mark follows from the card number, which shows that card and mark travel together:
        // card 52 must arrive with mark 1.
        d.DeckMarks[i] = static_cast<std::uint8_t>(i % 3);
    }
    DealHands(d);
    // Deck quarters belong to seats, in the order South, North, West, East. Here South sits at the
    // bottom.
    EXPECT_EQ(d.Hands[Position::Bottom][1], Card::fromIndex(1));
    EXPECT_EQ(d.Hands[Position::Top][1], Card::fromIndex(14));
    EXPECT_EQ(d.Hands[Position::Left][1], Card::fromIndex(27));
    EXPECT_EQ(d.Hands[Position::Right][13], Card::fromIndex(52));
    EXPECT_EQ(d.HandMarks[Position::Right][13], 52 % 3);
    for (std::uint8_t n : d.CardsLeft)
        EXPECT_EQ(n, 13);

    // Guest player 4 sits East: deck 1-13 (South) are its left-hand position.
    d.LocalPlayer = 4;
    DealHands(d);
    EXPECT_EQ(d.Hands[Position::Left][1], Card::fromIndex(1));
    EXPECT_EQ(d.Hands[Position::Right][1], Card::fromIndex(14));
    EXPECT_EQ(d.Hands[Position::Top][1], Card::fromIndex(27));
    EXPECT_EQ(d.Hands[Position::Bottom][1], Card::fromIndex(40));
}

} // namespace
