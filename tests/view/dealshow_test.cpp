#include "view/dealshow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Writes down what the table is asked to show and keep, in order.
struct ShownSteps : Observer
{
    void ShowDealResult(const DealScore& s) override { steps.push_back("result " + s.resultText()); }
    void DrawScoreBoard(Side side, int score, int wanted, int taken) override
    {
        steps.push_back("board " + std::to_string(toInt(side)) + " " + std::to_string(score) + " " +
                        std::to_string(wanted) + " " + std::to_string(taken));
    }
    void PlaySound(std::string_view name) override { steps.push_back("sound " + std::string(name)); }
    void DrawHand(Position p, bool faceUp) override
    {
        steps.push_back("hand " + std::to_string(toInt(p)) + (faceUp ? " up" : " down"));
    }
    void SetEndOfDealButtons(const EndOfDealButtons& b) override
    {
        steps.push_back(std::string("buttons") + (b.NextGameEnabled ? " next" : "") +
                        (b.ExitToMenuEnabled ? " exit" : ""));
    }
    void CaptureGifFrame() override { steps.push_back("gif"); }
    void RecordStatistics(const StatIncrements& inc) override
    {
        steps.push_back("statistics " + std::to_string(inc[4]) + " " + std::to_string(inc[6]));
    }
    std::vector<std::string> steps;
};

// A played deal of board 5 offline: the declarer's side took `tricks`, the other side the rest.
DealState played(CallCode contract, Position declarer, int tricks)
{
    DealState d;
    d.Contract = contract;
    d.TricksNeeded = static_cast<std::uint8_t>(bidLevel(contract) + 6);
    d.TrumpLetter = bidStrain(contract);
    d.DeclarerPosition = declarer;
    d.SideTricks[sideOf(declarer)] = tricks;
    d.SideTricks[otherSide(sideOf(declarer))] = 13 - tricks;
    d.GamePhase = PhaseDealOver;
    d.DealCounter = 5;
    return d;
}

// North makes 3NT with 100 on the North-South side's score already: the result, the gaining
// side's board with the match score and the deal's points, the other with none, the sound of a
// gain, the buttons, the recording's last frame, then the statistics.
TEST(DealShow, AScoredDealIsShownThenRecordedInOrder)
{
    DealState d = played(makeBid(3, Strain::NoTrump), Position::Top, 9);
    d.SideScore[2] = 100;
    ShownSteps table;
    ShowDealScored(table, d, ScoreDeal(d, {}));
    EXPECT_EQ(table.steps,
              (std::vector<std::string>{"result +400", "board 1 0 0 4", "board 2 500 400 9", "sound WKoGutX",
                                        "buttons next exit", "gif", "statistics 400 1"}));
}

// A lost contract sounds the loss; open hands are shown face up before the buttons; play on
// the network records no statistics; a passed-out deal shows nothing.
TEST(DealShow, LossOpenHandsNetworkPlayAndAPassedOutDeal)
{
    DealState d = played(makeBid(3, Strain::NoTrump), Position::Bottom, 8);
    ShownSteps table;
    ShowDealScored(table, d, ScoreDeal(d, {PlayMode::LanHost, 0, true}));
    ASSERT_EQ(table.steps.size(), 10u);
    EXPECT_EQ(table.steps[0], "result -50");
    EXPECT_EQ(table.steps[3], "sound WKoBadX");
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(table.steps[std::size_t(3 + p)], "hand " + std::to_string(p) + " up");
    EXPECT_EQ(table.steps[8].rfind("buttons", 0), 0u);
    EXPECT_EQ(table.steps[9], "gif");

    DealState passed;
    passed.GamePhase = PhaseDealOver;
    ShownSteps none;
    ShowDealScored(none, passed, ScoreDeal(passed, {}));
    EXPECT_TRUE(none.steps.empty());
}

} // namespace
