#pragma once
// The table session: the deal, the game flow and the play mode of the main window's table, which
// it owns, and the one place that answers "may this machine call, play, gather, deal, close the
// auction or leave here?". The mode is one enum, derived from the stored flags that the settings
// file and the on-line code read and write (NetworkMode, NetRole, GuestCount, TourGame, TourSeat,
// AccountState). Moves and deal messages leave the table through send(), by the main window's
// calls (app/appcalls.h).
#include "app/appcalls.h"
#include "engine/seatcontrol.h"
#include "netplay/moverecord.h"
#include "netplay/tourframe.h"
#include "state/gameflow.h"

struct SharedState;

class TableSession
{
  public:
    explicit TableSession(SharedState& shared);

    engine::DealState& deal() { return m_deal; }
    const engine::DealState& deal() const { return m_deal; }
    app::GameFlow& flow() { return m_flow; }
    const app::GameFlow& flow() const { return m_flow; }

    engine::PlayMode mode() const;
    bool atTournamentTable() const { return mode() == engine::PlayMode::Tournament; }
    // The mode and this machine's place at the table.
    engine::TableSeating seating() const;

    bool computerCallsNow() const { return engine::ComputerCallsNow(seating(), m_deal); }
    bool computerPlaysNow(engine::Position p) const { return engine::ComputerPlaysNow(seating(), m_deal, p); }
    bool localPlaysNow(engine::Position p) const { return engine::LocalPlaysNow(seating(), m_deal, p); }
    // Opening and closing the auction, gathering a trick.
    bool leadsTheTable() const { return engine::LeadsTheTable(seating()); }
    bool shufflesTheDeal() const;
    bool dealComesFromServer() const { return engine::DealComesFromServer(seating()); }
    // A guest that waits for the host's first deal.
    bool waitsForHostDeal() const;
    bool showsFullTrick() const { return engine::ShowsFullTrick(seating()); }
    // At a tournament table, the next deal and the match result come from the server.
    bool asksServerForNextDeal() const { return mode() == engine::PlayMode::Tournament; }
    bool reportsMatchResult() const;
    engine::PassedOutButtons passedOutButtons() const;

    // A move of this machine to the other players: a tournament frame to the table server, else
    // the local network's relay. The sender is this machine's NetRole.
    void send(const netplay::Move& move);
    void sendTour(const netplay::TourMessage& message);
    // The host's deal to its guests, when this machine is the host.
    void shareDeal();
    int sender() const;
    // The calls the texts go out by; until set, they go nowhere.
    void setCalls(app::AppCalls& calls) { m_calls = &calls; }

  private:
    engine::DealState m_deal;
    app::GameFlow m_flow;
    SharedState& m_shared;
    app::AppCalls* m_calls = &m_quiet;
    app::AppCalls m_quiet;
};
