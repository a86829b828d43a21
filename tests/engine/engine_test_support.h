#pragma once
// Helpers of the engine tests: cards written the usual way ("AS", "TH", "2C"), a small trick to
// play, and an observer that records what the engine reported.
#include <string>
#include <string_view>
#include <vector>

#include "engine/dealstate.h"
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

// Spades are trumps, North (top) declares four spades with South (bottom) the dummy, East (right)
// leads; two cards a hand: East KH 2D, South 2H 3D, West AH 4D, North 3S 5D, so that North ruffs
// the hearts lead.
inline engine::DealState twoCardsInFourSpades()
{
    using engine::Position;
    engine::DealState d;
    d.TrumpLetter = engine::Strain::Spades;
    d.Contract = engine::makeBid(4, engine::Strain::Spades);
    d.TricksNeeded = 10;
    d.DeclarerPosition = Position::Top;
    d.DummyPosition = Position::Bottom;
    d.TrickLeader = d.TrickOpener = Position::Right;
    d.GamePhase = engine::phaseToPlay(Position::Right);
    const struct
    {
        Position p;
        const char *first, *second;
    } hands[] = {{Position::Right, "KH", "2D"},
                 {Position::Bottom, "2H", "3D"},
                 {Position::Left, "AH", "4D"},
                 {Position::Top, "3S", "5D"}};
    for (const auto& h : hands) {
        d.Hands[h.p][1] = card(h.first);
        d.Hands[h.p][2] = card(h.second);
        d.HandMarks[h.p][1] = d.HandMarks[h.p][2] = 0;
        d.CardsLeft[h.p] = 2;
    }
    return d;
}

struct RecordingObserver : engine::Observer
{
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
