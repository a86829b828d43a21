#pragma once
// Helpers of the engine tests: cards written the usual way ("AS", "TH", "2C"), and an observer
// that records what the engine reported.
#include <string>
#include <string_view>
#include <vector>

#include "engine/observer.h"
#include "engine/types.h"

namespace enginetest {

inline engine::Card card(std::string_view text)
{
    constexpr std::string_view ranks = "23456789TJQKA";
    constexpr std::string_view suits = "HDCS";
    const auto r = ranks.find(text.at(0));
    const auto s = suits.find(text.at(1));
    if (r == std::string_view::npos || s == std::string_view::npos)
        throw std::invalid_argument(std::string(text));
    return engine::Card(static_cast<engine::Rank>(r + 1), static_cast<engine::Suit>(s + 1));
}

struct RecordingObserver : engine::Observer
{
    RecordingObserver() { engine::setObserver(this); }
    ~RecordingObserver() override { engine::setObserver(nullptr); }

    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    void DrawScoreBoard(engine::Side side, int score, int wanted, int taken) override
    {
        boards.push_back({side, score, wanted, taken});
    }
    void DrawDealFrame() override { ++dealFrames; }

    struct Board
    {
        engine::Side side;
        int score, wanted, taken;
    };
    std::vector<std::string> sounds;
    std::vector<Board> boards;
    int dealFrames = 0;
};

} // namespace enginetest
