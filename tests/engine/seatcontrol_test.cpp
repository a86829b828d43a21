// Who acts at each position in every play mode, and what this machine may do for the table.
#include <gtest/gtest.h>

#include "engine/auction.h"
#include "engine/seatcontrol.h"
#include "engine/trickplay.h"

using namespace engine;

namespace {

// Each value picks one of the four predicates that allowed asks.
enum class Action { ComputerCalls, LocalCalls, ComputerPlays, LocalPlays };

// One question to the rules: with this seating and this dummy, may the given side act when it is
// the position's turn?
struct SeatCase
{
    TableSeating seating;
    Position dummy; // the declarer sits opposite
    Position position;
    Action action;
    bool allowed;
};

// Puts the phase on the position's own turn before asking, so a refusal comes from the seating or
// the dummy and not from the turn being someone else's. The two calling predicates find the
// position from the phase alone, while the two playing ones also receive it as an argument.
bool allowed(const SeatCase& c)
{
    DealState d;
    d.DummyPosition = c.dummy;
    d.DeclarerPosition = partnerOf(c.dummy);
    switch (c.action) {
    case Action::ComputerCalls:
        d.GamePhase = phaseToCall(c.position);
        return ComputerCallsNow(c.seating, d);
    case Action::LocalCalls:
        d.GamePhase = phaseToCall(c.position);
        return LocalCallsNow(c.seating, d);
    case Action::ComputerPlays:
        d.GamePhase = phaseToPlay(c.position);
        return ComputerPlaysNow(c.seating, d, c.position);
    case Action::LocalPlays:
        d.GamePhase = phaseToPlay(c.position);
        return LocalPlaysNow(c.seating, d, c.position);
    }
    // Every Action returns inside the switch, so this is reached only by a value outside the enum.
    return false;
}

// The last number is the tournament seat and is zero in all other modes. The two host seatings
// differ in whether the computer still has opponents to play: with one guest it plays Left and
// Right, with a full table it plays nobody.
const TableSeating single{PlayMode::Single, 0, 0, 0}, rated{PlayMode::Rated, 0, 0, 0},
    hostOneGuest{PlayMode::LanHost, 1, 0, 0}, hostThreeGuests{PlayMode::LanHost, 1, 2, 0},
    guest{PlayMode::LanGuest, 3, 0, 0}, tourSeat1{PlayMode::Tournament, 0, 0, 1},
    tourSeat2{PlayMode::Tournament, 0, 0, 2};

// Short names for the rows below, where the first letter is the dummy and the second the position
// that acts.
constexpr Position L = Position::Left, T = Position::Top, R = Position::Right, B = Position::Bottom;

} // namespace

TEST(SeatControl, WhoCallsAndPlaysAtEachPosition)
{
    // The declarer controls the dummy, so the right to play follows the declarer and not the hand.
    // With T as dummy Bottom declares and plays Top's cards; with B as dummy Top declares, and
    // Bottom loses even its own cards. A refusal to the computer does not hand the turn to the
    // local player: with one guest, Top belongs to neither here, because another machine acts for
    // it.
    const SeatCase cases[] = {
        // Single and rated play: the computer calls and plays the three others.
        {single, L, L, Action::ComputerCalls, true},
        {single, L, T, Action::ComputerCalls, true},
        {single, L, B, Action::ComputerCalls, false},
        {single, L, B, Action::LocalCalls, true},
        {single, L, T, Action::LocalCalls, false},
        {rated, L, R, Action::ComputerCalls, true},
        {single, L, R, Action::ComputerPlays, true},
        {single, L, L, Action::ComputerPlays, true}, // the dummy's cards, by its partner
        {single, L, B, Action::LocalPlays, true},
        // The human declares: it plays North's dummy; the computer does not.
        {single, T, T, Action::LocalPlays, true},
        {single, T, T, Action::ComputerPlays, false},
        // North declares: the computer plays both North and the human's dummy.
        {single, B, B, Action::ComputerPlays, true},
        {single, B, B, Action::LocalPlays, false},
        {single, L, T, Action::LocalPlays, false},
        // A host with one guest plays the two opponents; the guest sits at the top.
        {hostOneGuest, L, L, Action::ComputerCalls, true},
        {hostOneGuest, L, R, Action::ComputerCalls, true},
        {hostOneGuest, L, T, Action::ComputerCalls, false},
        {hostOneGuest, L, T, Action::ComputerPlays, false},
        {hostOneGuest, B, B, Action::ComputerPlays, false}, // the guest plays its dummy
        {hostOneGuest, L, R, Action::ComputerPlays, true},
        {hostOneGuest, T, T, Action::LocalPlays, true},
        // A full table, a guest, a tournament: nobody's cards are the computer's.
        {hostThreeGuests, L, L, Action::ComputerCalls, false},
        {hostThreeGuests, L, R, Action::ComputerPlays, false},
        {guest, L, L, Action::ComputerCalls, false},
        {guest, L, B, Action::LocalCalls, true},
        {guest, T, T, Action::LocalPlays, true},
        {tourSeat1, L, R, Action::ComputerPlays, false},
        {tourSeat2, L, T, Action::ComputerCalls, false},
        {tourSeat2, L, B, Action::LocalCalls, true},
        {tourSeat2, L, B, Action::LocalPlays, true},
        {tourSeat2, L, L, Action::LocalPlays, false},
    };
    for (const SeatCase& c : cases)
        EXPECT_EQ(allowed(c), c.allowed)
            << "mode " << static_cast<int>(c.seating.Mode) << " dummy " << toInt(c.dummy) << " position "
            << toInt(c.position) << " action " << static_cast<int>(c.action);
}

// Each phase set here is one in which the call would be allowed, as the rows {single, L, L} and
// {single, L, B} above show. AuctionOver must therefore overrule the phase.
TEST(SeatControl, NobodyCallsOnceTheAuctionIsOver)
{
    DealState d;
    d.GamePhase = phaseToCall(Position::Left);
    d.AuctionOver = true;
    EXPECT_FALSE(ComputerCallsNow(single, d));
    d.GamePhase = phaseToCall(Position::Bottom);
    EXPECT_FALSE(LocalCallsNow(single, d));
}

// The second argument of ShufflesTheDeal tells whether the table is still waiting. It matters only
// for the guest, which may shuffle while waiting but must leave the real deal to the host. In a
// tournament neither seat shuffles, since the deal comes from the server, though seat 1 still
// leads the table.
TEST(SeatControl, WhatThisMachineDoesForTheTable)
{
    const struct
    {
        TableSeating seating;
        bool leads, shuffles, shufflesWhileWaiting, sendsDeal, dealFromServer, showsFullTrick;
    } cases[] = {
        {single, true, true, true, false, false, false},
        {rated, true, true, true, false, false, false},
        {hostOneGuest, true, true, true, true, false, true},
        {guest, false, false, true, false, false, true},
        {tourSeat1, true, false, false, false, true, false},
        {tourSeat2, false, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        const int mode = static_cast<int>(c.seating.Mode);
        EXPECT_EQ(LeadsTheTable(c.seating), c.leads) << mode;
        EXPECT_EQ(ShufflesTheDeal(c.seating, false), c.shuffles) << mode;
        EXPECT_EQ(ShufflesTheDeal(c.seating, true), c.shufflesWhileWaiting) << mode;
        EXPECT_EQ(SendsDealToGuests(c.seating), c.sendsDeal) << mode;
        EXPECT_EQ(DealComesFromServer(c.seating), c.dealFromServer) << mode;
        EXPECT_EQ(ShowsFullTrick(c.seating), c.showsFullTrick) << mode;
    }
}

// The rows agree with endOfDealButtons for a scored deal, for example rated play at deal 32: no
// next game, exit allowed, free to leave. Deal 16 ends a network match but means nothing in single
// play, where the next game is off only at 80. Tournament seat 2 may leave at deal 16 although
// neither button is enabled for it.
TEST(SeatControl, ButtonsAfterAPassedOutDeal)
{
    const struct
    {
        TableSeating seating;
        int dealCounter;
        bool next, exit, mayLeave;
    } cases[] = {
        {single, 16, true, true, true},         {single, 80, false, true, true},
        {rated, 15, true, false, true},         {rated, 32, false, true, true},
        {hostOneGuest, 15, true, false, false}, {guest, 15, false, false, false},
        {guest, 16, false, true, true},         {tourSeat1, 15, true, false, false},
        {tourSeat1, 16, false, true, true},     {tourSeat2, 16, false, false, true},
    };
    for (const auto& c : cases) {
        const PassedOutButtons b = passedOutButtons(c.seating, c.dealCounter);
        EXPECT_EQ(b.NextGameEnabled, c.next) << static_cast<int>(c.seating.Mode) << ' ' << c.dealCounter;
        EXPECT_EQ(b.ExitToMenuEnabled, c.exit) << static_cast<int>(c.seating.Mode) << ' ' << c.dealCounter;
        EXPECT_EQ(b.MayLeave, c.mayLeave) << static_cast<int>(c.seating.Mode) << ' ' << c.dealCounter;
    }
}

// Play and calls both go round Left, Top, Right, Bottom and back to Left, so with Bottom as
// declarer the lead falls to Left. At the first lead TrickLeader and TrickOpener are the same
// position; they part once a trick is won, when the leader becomes its winner.
TEST(PhaseRules, TheDeclarersLeftHandOpponentLeadsAndTheTurnToCallGoesRound)
{
    DealState d;
    d.DeclarerPosition = Position::Bottom;
    FirstLead(d);
    EXPECT_EQ(d.GamePhase, phaseToPlay(Position::Left));
    EXPECT_EQ(d.TrickLeader, Position::Left);
    EXPECT_EQ(d.TrickOpener, Position::Left);
    // Starts from Bottom, the last in the round, to cover the wrap back to Left.
    d.GamePhase = phaseToCall(Position::Bottom);
    NextCaller(d);
    EXPECT_EQ(d.GamePhase, phaseToCall(Position::Left));
    NextCaller(d);
    EXPECT_EQ(d.GamePhase, phaseToCall(Position::Top));
    // A phase in which nobody is to act gives Position::None, so callers have to expect it before
    // they use the result as an index.
    EXPECT_EQ(callingPosition(PhaseAuctionClosed), Position::None);
    EXPECT_EQ(playingPosition(PhaseTrickComplete), Position::None);
    EXPECT_EQ(playingPosition(phaseToPlay(Position::Right)), Position::Right);
    // A complete trick answers false although its cards have been played, so false must not be
    // read as "no card played yet".
    EXPECT_FALSE(playStarted(PhaseTrickComplete));
    EXPECT_TRUE(playStarted(PhaseDealScored));
}
