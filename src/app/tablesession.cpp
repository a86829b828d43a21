/*
 * Derives the play mode from the stored flags and answers the table's questions from it, leaving
 * most rules to engine functions that take the seating. Nothing is cached, so a changed flag
 * counts at the next call. Outgoing moves and deals are built into messages here and leave through
 * m_calls.
 */
#include "app/tablesession.h"

#include "netplay/dealmessage.h"
#include "state/gameflow.h"
#include "state/state.h"

using namespace engine;

TableSession::TableSession(SharedState& shared) : m_shared(shared) {}

PlayMode TableSession::mode() const
{
    // The order sets the priority: a tournament game stays Tournament even with NetworkMode on. On
    // the local network role 1 is the host and any other role a guest.
    if (m_flow.TourGame) return PlayMode::Tournament;
    if (m_flow.AccountState == app::RatedGame) return PlayMode::Rated;
    if (m_shared.NetworkMode) return m_shared.NetRole == 1 ? PlayMode::LanHost : PlayMode::LanGuest;
    return PlayMode::Single;
}

TableSeating TableSession::seating() const
{
    return {mode(), m_shared.NetRole, m_shared.GuestCount, m_flow.TourSeat};
}

bool TableSession::shufflesTheDeal() const
{
    return ShufflesTheDeal(seating(), m_shared.AwaitFirstDeal);
}

bool TableSession::waitsForHostDeal() const
{
    return mode() == PlayMode::LanGuest && m_shared.AwaitFirstDeal;
}

bool TableSession::reportsMatchResult() const
{
    // Limited to seat 1 so that the other seats do not report the same result again.
    return mode() == PlayMode::Tournament && m_flow.TourSeat == 1;
}

PassedOutButtons TableSession::passedOutButtons() const
{
    // The engine:: prefix is needed, because this member hides the engine's function of the same
    // name.
    return engine::passedOutButtons(seating(), m_deal.DealCounter);
}

int TableSession::sender() const
{
    return m_shared.NetRole;
}

void TableSession::send(const netplay::Move& move)
{
    if (mode() == PlayMode::Tournament)
        sendTour(netplay::TourMessage{move});
    else
        m_calls->RelayText(netplay::buildMove(move));
}

void TableSession::sendTour(const netplay::TourMessage& message)
{
    m_calls->SendTourFrame(netplay::buildTourFrame({message, m_flow.TourSeat}));
}

void TableSession::shareDeal()
{
    if (SendsDealToGuests(seating())) m_calls->SendDealToGuests(netplay::buildDeal({m_deal.DeckCards}));
}
