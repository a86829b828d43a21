#pragma once
// The deal in progress and the match around it: deck, hands, auction, contract, trick, tricks and
// scores, the game-loop phase and the deal counter. Plain data; the routines that change it live
// in auction.h, trickplay.h, scoring.h and shuffle.h.
#include <cstdint>

#include "engine/types.h"

namespace engine {

constexpr int AuctionRounds = 200;
// The four hands of a deal as they are dealt by deck position: 1-13 South, 14-26 North,
// 27-39 West, 40-52 East.
constexpr Seat dealtSeat(int deckIndex)
{
    return deckIndex <= 13   ? Seat::South
           : deckIndex <= 26 ? Seat::North
           : deckIndex <= 39 ? Seat::West
                             : Seat::East;
}
constexpr int firstDeckIndexOf(Seat s)
{
    switch (s) {
    case Seat::South:
        return 1;
    case Seat::North:
        return 14;
    case Seat::West:
        return 27;
    default:
        return 40;
    }
}

// GamePhase: 1..4 the position to call, 11..14 ten more than the position to play, and the
// named phases between and after them (0 before the first deal).
enum class GamePhase : std::uint8_t {
    PhaseNone = 0,
    PhaseAuctionClosed = 5,
    PhaseTrickComplete = 6,
    PhaseDealOver = 25,
    PhaseDealScored = 30,
};
using enum GamePhase;
constexpr int toInt(GamePhase phase)
{
    return static_cast<int>(phase);
}
constexpr GamePhase phaseToCall(Position p)
{
    return static_cast<GamePhase>(toInt(p));
}
constexpr GamePhase phaseToPlay(Position p)
{
    return static_cast<GamePhase>(10 + toInt(p));
}
// The position to call in this phase; None outside the calling phases.
constexpr Position callingPosition(GamePhase phase)
{
    return phase >= phaseToCall(Position::Left) && phase <= phaseToCall(Position::Bottom)
               ? static_cast<Position>(toInt(phase))
               : Position::None;
}
// The position to play in this phase; None outside the playing phases.
constexpr Position playingPosition(GamePhase phase)
{
    return phase >= phaseToPlay(Position::Left) && phase <= phaseToPlay(Position::Bottom)
               ? static_cast<Position>(toInt(phase) - toInt(phaseToPlay(Position::None)))
               : Position::None;
}
// From the first lead on: the play, the end of the deal and its score.
constexpr bool playStarted(GamePhase phase)
{
    return phase >= phaseToPlay(Position::Left);
}

using HandSlots = OneBased<Card, HandSize>;
using HandSlotMarks = OneBased<std::uint8_t, HandSize>;
using CardList52 = OneBased<Card, DeckSize>;
using AuctionRow = OneBased<CallCode, AuctionRounds>;

struct DealState
{
    // Match.
    int DealCounter = 0; // board = DealCounter mod 16, 0 read as 16
    std::uint8_t MatchDeals = 0;
    BySide<int> SideTricks{}; // tricks of this deal by screen side
    BySide<int> SideScore{};  // running match score by screen side (only ever added to)
    int CycleScoreBase = 0;
    int MatchBalance = 0; // SideScore[2] - SideScore[1]
    int CycleScore = 0;   // CycleScoreBase + MatchBalance
    bool GameRunning = false;
    bool MayLeave = false;

    // The number of the local player, which turns the table: 1 offline and on the LAN host,
    // else NetRole or TourSeat. Players 1, 2, 3, 4 sit South, North, West and East.
    std::uint8_t LocalPlayer = 1;

    // Deck: the rank value of each card is the card's own (Card::rankValue).
    CardList52 DeckCards{};
    OneBased<std::uint8_t, DeckSize> DeckMarks{};

    // Hands by screen position; a played slot holds NoCard with the mark 99.
    ByPosition<HandSlots> Hands{};
    ByPosition<HandSlotMarks> HandMarks{};
    ByPosition<std::uint8_t> CardsLeft{};

    std::uint8_t DealStage = 0; // 1 dealt, 2 auction opened
    // Qualified: the member takes the name of its type.
    engine::GamePhase GamePhase = PhaseNone;

    // Auction by table seat and round; round 1 slots before the dealer stay empty.
    BySeat<AuctionRow> Torg{};
    OneBased<CallCode, 4> LastCalls{}; // 4 = the latest call, 1 = three calls before it
    bool AuctionOver = false;
    // 0 neither double nor redouble is legal, 1 double is, 2 redouble is (for the next caller).
    std::uint8_t DoubleMode = 0;
    bool CanClose = false;

    // Contract.
    CallCode Contract = CallCode::None;   // the final bid; None when passed out
    std::uint8_t TricksNeeded = 0;        // level + 6
    Strain TrumpLetter = Strain::NoTrump; // its code page byte is strainLetter(TrumpLetter)
    std::uint8_t DoubleLevel = 0;         // 0 undoubled, 1 doubled, 2 redoubled
    Vul Vulnerability = Vul::None;
    Position DealerPosition = Position::None;
    Position DeclarerPosition = Position::None;
    Position DummyPosition = Position::None;
    ByPosition<Seat> PositionSeat{};
    ByPosition<Role> SeatRole{};
    ByPosition<bool> OverbidMark{};

    // Trick, in the order played (slot 1 = the lead).
    OneBased<Card, 4> TrickCards{};
    OneBased<std::uint8_t, 4> TrickMarks{};
    Suit LedSuit = Suit::None; // None between tricks
    Position TrickLeader = Position::None;
    Position TrickOpener = Position::None;
    std::uint8_t NextTrickSlot = 1; // 1..4, 5 = four cards down
    std::uint8_t TrickNumber = 1;

    // What each position is known not to hold (the play memory).
    ByPosition<CardList52> KnownAbsent{};
    std::uint8_t SearchDepthLimit = 0;
};

// The options window calls this after changes of fonts, card sizes or window size; the deal
// depends on none of them.
inline void OptionsChanged() {}

} // namespace engine
