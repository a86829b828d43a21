#include "view/cardshow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/engine_test_support.h"

namespace {

using namespace engine;
using enginetest::card;

// Writes down what the table is asked to show, in order.
struct ShownSteps : Observer
{
    void DrawHand(Position p, bool faceUp) override { add("hand", p, faceUp ? " up" : " down"); }
    void DrawSeatPlate(Position p, bool mark) override { add("plate", p, mark ? " mark" : ""); }
    void CardToTable(Position p, int slot, Card c, bool faceUp) override
    {
        // Written as enginetest::card reads it.
        const std::string ranks = "23456789TJQKA", suits = "HDCS";
        const std::string name = c.isEmpty() ? "##"
                                             : std::string{ranks.at(std::size_t(c.rank()) - 1),
                                                           suits.at(std::size_t(c.suit()) - 1)};
        add("fly", p, " " + std::to_string(slot) + " " + name + (faceUp ? " up" : " down"));
    }
    void PlaySound(std::string_view name) override { steps.push_back("sound " + std::string(name)); }
    void DrawScoreBoard(Side side, int score, int wanted, int taken) override
    {
        steps.push_back("board " + std::to_string(toInt(side)) + (score == ScoreUnchanged ? "" : " score") +
                        " wants " + std::to_string(wanted) + " took " + std::to_string(taken));
    }
    void GatherTrick(Position winner) override { add("gather", winner, ""); }
    void add(const char* what, Position p, const std::string& rest)
    {
        steps.push_back(std::string(what) + " " + std::to_string(toInt(p)) + rest);
    }
    std::vector<std::string> steps;
};

// North ruffs the hearts lead of the small trick in four spades.
TEST(CardShow, EachCardAndTheCompleteTrickAreShownInTheOrderOfPlay)
{
    DealState d = enginetest::twoCardsInFourSpades();
    const Position order[] = {Position::Right, Position::Bottom, Position::Left, Position::Top};

    ShownSteps table;
    for (const Position p : order) {
        const std::optional<CardPlayed> played = PlayCard(d, p, 1);
        ASSERT_TRUE(played.has_value());
        ShowCardPlayed(table, d, *played);
    }
    EXPECT_FALSE(GatherTrickShown(table, d));

    const std::vector<std::string> expected = {
        // The lead: the dummy lies face up, the leader's plate, the card face down, its sound.
        "hand 4 up", "plate 3 mark", "fly 3 1 KH down", "sound WHodsDo",
        // The dummy's own card starts where its hand was drawn: no redraw before it flies.
        "plate 4", "fly 4 1 2H up", "sound WHodsDo", "hand 4 up", "plate 1", "fly 1 1 AH down",
        "sound WHodsDo", "hand 4 up", "plate 2", "fly 2 1 3S down", "sound WHodsDo",
        // The complete trick: both boards with the tricks wanted and taken, the winner's mark.
        "board 1 wants 4 took 0", "board 2 wants 9 took 1", "plate 1", "plate 2 mark", "plate 3", "plate 4",
        // Gathered to the winner before the deal clears the trick.
        "gather 2"};
    EXPECT_EQ(table.steps, expected);
    EXPECT_EQ(d.NextTrickSlot, 1);
    EXPECT_EQ(d.GamePhase, phaseToPlay(Position::Top));
}

} // namespace
