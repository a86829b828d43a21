#include "view/auctionshow.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "engine/shuffle.h"

namespace {

using namespace engine;

// Writes down what the table is asked to show, in order.
struct ShownSteps : Observer
{
    void DrawAuctionGrid() override { steps.push_back("grid"); }
    void PlaySound(std::string_view name) override { steps.push_back("sound " + std::string(name)); }
    void DrawDealFrame() override { steps.push_back("frame"); }
    void DrawSeatPlate(Position p, bool mark) override
    {
        steps.push_back("plate " + std::to_string(toInt(p)) + (mark ? " mark" : ""));
    }
    void DrawHand(Position p, bool faceUp) override
    {
        steps.push_back("hand " + std::to_string(toInt(p)) + (faceUp ? " up" : " down"));
    }
    void UpdateBiddingBox(CallCode maxBid) override
    {
        steps.push_back("box " + std::to_string(toInt(maxBid)));
    }
    std::vector<std::string> steps;
};

// "1H", "3N", "P", "X", "XX" as the calls of the auction.
CallCode callOf(const std::string& text)
{
    if (text == "P") return CallCode::Pass;
    if (text == "X") return CallCode::Double;
    if (text == "XX") return CallCode::Redouble;
    const std::string strains = "CDHSN";
    return makeBid(text.at(0) - '0', static_cast<Strain>(strains.find(text.at(1)) + 1));
}

// Board 1, North deals; each call shown as the table session shows it after the refresh.
struct ShownAuction
{
    ShownAuction()
    {
        d.DealCounter = 1;
        ResetForDeal(d);
    }
    void bid(const std::string& calls)
    {
        std::istringstream in(calls);
        for (std::string c; in >> c;) {
            ASSERT_TRUE(AddCall(d, SeatToCall(d), callOf(c))) << c;
            table.steps.clear();
            ShowAuctionRefreshed(table, d, TorgRefresh(d));
        }
    }
    DealState d;
    ShownSteps table;
};

// Each call is voiced by its level: a pass, a part score, a game or a double.
TEST(AuctionShow, EachCallIsDrawnVoicedAndTheBoxOffersTheBidsAboveTheHighest)
{
    const struct
    {
        const char* call;
        const char* sound;
        CallCode maxBid;
    } cases[] = {
        {"1H", "WDiPlay", callOf("1H")}, {"3N", "WPlMore", callOf("3N")}, {"4C", "WDiPlay", callOf("4C")},
        {"4S", "WPlMore", callOf("4S")}, {"P", "WDiPass", callOf("4S")},  {"X", "WPlMore", callOf("4S")},
    };
    ShownAuction a;
    for (const auto& c : cases) {
        a.bid(c.call);
        EXPECT_EQ(a.table.steps, (std::vector<std::string>{"grid", std::string("sound ") + c.sound,
                                                           "box " + std::to_string(toInt(c.maxBid))}))
            << c.call;
    }
}

// The auction's end shows the contract: its frame, the opening leader's mark and, under a trump
// suit, the hands anew (the bottom one face up); a passed-out deal shows none of it.
TEST(AuctionShow, TheClosingCallShowsTheContract)
{
    ShownAuction trumps;
    trumps.bid("1S P P P"); // North declares, East leads
    EXPECT_EQ(trumps.table.steps, (std::vector<std::string>{
                                      "grid", "sound WDiPass", "frame", "plate 1", "plate 2", "plate 3 mark",
                                      "plate 4", "hand 1 down", "hand 2 down", "hand 3 down", "hand 4 up",
                                      "box " + std::to_string(toInt(callOf("1S")))}));

    ShownAuction noTrump;
    noTrump.bid("1N P P P");
    EXPECT_EQ(noTrump.table.steps, (std::vector<std::string>{"grid", "sound WDiPass", "frame", "plate 1",
                                                             "plate 2", "plate 3 mark", "plate 4",
                                                             "box " + std::to_string(toInt(callOf("1N")))}));

    ShownAuction passed;
    passed.bid("P P P P");
    EXPECT_EQ(passed.table.steps, (std::vector<std::string>{"grid", "sound WDiPass", "box 0"}));
}

} // namespace
