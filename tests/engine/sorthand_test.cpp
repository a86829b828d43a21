/*
 * Checks that sorting a hand groups the suits in an order set by the trump, raises the ranks
 * within each suit and closes the gaps left by played cards. Marks start out as the original slot
 * numbers, so after a sort they show where each card came from.
 */
#include "engine/sorthand.h"

#include <gtest/gtest.h>

#include "engine_test_support.h"

using namespace engine;
using enginetest::card;

namespace {

// A hand from cards written the usual way; the rest of the slots empty.
struct Hand
{
    HandSlots cards{};
    HandSlotMarks marks{};
    explicit Hand(std::initializer_list<std::string_view> list)
    {
        // Slots beyond the list count as played, just as their cards are empty.
        marks.fill(PlayedMark);
        int k = 0;
        for (std::string_view c : list) {
            ++k;
            cards[k] = card(c);
            marks[k] = static_cast<std::uint8_t>(k); // a mark that shows where the card came from
        }
    }
};

std::vector<Suit> suitsInOrder(const Hand& h, int count)
{
    std::vector<Suit> out;
    for (int k = 1; k <= count; ++k)
        out.push_back(h.cards[k].suit());
    return out;
}

} // namespace

TEST(SortHand, FiveTrumpRows)
{
    using enum Suit;
    // In each row the trump comes last and red and black suits alternate. No trump sorts like
    // spades.
    const struct
    {
        Strain trump;
        std::vector<Suit> order;
    } rows[] = {
        {Strain::NoTrump, {Hearts, Clubs, Diamonds, Spades}},
        {Strain::Spades, {Hearts, Clubs, Diamonds, Spades}},
        {Strain::Clubs, {Hearts, Spades, Diamonds, Clubs}},
        {Strain::Diamonds, {Clubs, Hearts, Spades, Diamonds}},
        {Strain::Hearts, {Clubs, Diamonds, Spades, Hearts}},
    };
    for (const auto& row : rows) {
        Hand h{"AS", "KH", "QD", "JC"};
        const int count = SortHand(h.cards, &h.marks, row.trump);
        EXPECT_EQ(count, 4);
        EXPECT_EQ(suitsInOrder(h, 4), row.order) << "trump " << int(row.trump);
    }
}

TEST(SortHand, RanksRiseWithinASuitAndMarksTravelWithTheirCards)
{
    // The marks start as AH 1, 2H 2, TC 3, 5H 4 and 3C 5; the sorted order 2H, 5H, AH, 3C, TC
    // therefore reads 2, 4, 1, 5, 3.
    Hand h{"AH", "2H", "TC", "5H", "3C"};
    const int count = SortHand(h.cards, &h.marks, Strain::NoTrump);
    ASSERT_EQ(count, 5);
    const Card expected[] = {card("2H"), card("5H"), card("AH"), card("3C"), card("TC")};
    const std::uint8_t expectedMarks[] = {2, 4, 1, 5, 3};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(h.cards[k], expected[k - 1]) << k;
        EXPECT_EQ(h.marks[k], expectedMarks[k - 1]) << k;
    }
    for (int k = 6; k <= HandSize; ++k) {
        EXPECT_TRUE(h.cards[k].isEmpty());
        EXPECT_EQ(h.marks[k], PlayedMark);
    }
}

TEST(SortHand, PlayedSlotsMoveToTheEnd)
{
    Hand h{"AS", "KS", "QS"};
    h.cards[1] = NoCard; // the ace was played
    h.marks[1] = PlayedMark;
    // The count covers only the cards still held, two of the three slots.
    EXPECT_EQ(SortHand(h.cards, &h.marks, Strain::Hearts), 2);
    EXPECT_EQ(h.cards[1], card("QS"));
    EXPECT_EQ(h.cards[2], card("KS"));
    EXPECT_TRUE(h.cards[3].isEmpty());

    Hand empty{};
    EXPECT_EQ(SortHand(empty.cards, &empty.marks, Strain::NoTrump), 0);
}
