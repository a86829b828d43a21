/*
 * Prepares a new deal in three steps that share one DealState. The deal copies cards and marks out
 * of the deck, so the shuffle has to come first; the reset touches neither deck nor hands. Dealing
 * and resetting both turn table seats into screen positions through LocalPlayer, which must
 * already be 1..4.
 */
#include "engine/shuffle.h"

#include "engine/board.h"
#include "engine/playmemory.h"
#include "engine/seating.h"

namespace engine {

void ShuffleDeck(DealState& d, Random& random)
{
    // Fisher-Yates over the card numbers 1..52 (rank-major, hearts, diamonds, clubs, spades).
    for (int i = 1; i <= DeckSize; ++i)
        d.DeckCards[i] = Card::fromIndex(i);
    // j is drawn from 1..i with i itself included, so a card may stay where it is; leaving i out
    // would make many orders unreachable.
    for (int i = DeckSize; i > 1; --i) {
        const int j = 1 + random.below(i);
        std::swap(d.DeckCards[i], d.DeckCards[j]);
    }
    d.DeckMarks.fill(0);
}

void DealHands(DealState& d)
{
    for (Position p : {Position::Left, Position::Top, Position::Right, Position::Bottom}) {
        d.Hands[p].fill(NoCard);
        d.HandMarks[p].fill(PlayedMark);
    }
    for (int i = 1; i <= DeckSize; ++i) {
        const Seat seat = dealtSeat(i);
        const Position p = PositionOfSeat(seat, d.LocalPlayer);
        // Deck card 28 is West's second: 28 - 27 + 1 gives slot 2. With LocalPlayer 3 that hand
        // lies at the bottom.
        const int slot = i - firstDeckIndexOf(seat) + 1;
        d.Hands[p][slot] = d.DeckCards[i];
        d.HandMarks[p][slot] = d.DeckMarks[i];
    }
    d.CardsLeft.fill(HandSize);
}

void ResetForDeal(DealState& d)
{
    // The trick.
    d.TrumpLetter = Strain::NoTrump;
    d.TrickCards.fill(NoCard);
    d.TrickMarks.fill(0);
    d.LedSuit = Suit::None;
    d.SideTricks.fill(0);
    d.DeclarerPosition = Position::None;
    d.DummyPosition = Position::None;
    d.TrickLeader = Position::None;
    d.TrickOpener = Position::None;
    d.TrickNumber = 1;
    d.NextTrickSlot = 1;
    d.MayLeave = false;
    d.DealStage = 1;

    // The board.
    const BoardInfo board = boardOf(d.DealCounter);
    d.Vulnerability = board.Vulnerability;
    // GamePhase below is derived from this position, so the dealer's seat must be turned first.
    d.DealerPosition = PositionOfSeat(board.Dealer, d.LocalPlayer);
    d.GamePhase = phaseToCall(d.DealerPosition);

    // The auction.
    d.AuctionOver = false;
    d.DoubleMode = 0;
    d.CanClose = false;
    d.Contract = CallCode::None;
    d.TricksNeeded = 0;
    d.DoubleLevel = 0;
    d.OverbidMark.fill(false);
    d.LastCalls.fill(CallCode::None);
    for (AuctionRow& row : d.Torg)
        row.fill(CallCode::None);
    d.SeatRole.fill(Role::None);
    ClearPlayMemory(d);
    for (int p = 1; p <= PositionCount; ++p)
        d.PositionSeat[p] = SeatOfPosition(static_cast<Position>(p), d.LocalPlayer);
}

} // namespace engine
