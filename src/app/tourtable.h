#pragma once
// The main window's side of a tournament table: the connection to the table server, the frames
// it sends played into the table session (deals, moves, chat, the endings "e", "a" and "T"), and
// the move countdown of 26 seconds that each client keeps for its own player.
#include <QString>
#include <cstdint>

#include "engine/dealstate.h"
#include "netplay/tourframe.h"
#include "windows/tournament/tourseat.h"

class GameTimer;
class TForm1;
namespace netplay {
class TourLink;
}

namespace app {

// The seconds a player has for each move.
constexpr int MoveSeconds = 26;

// Idle, seat taken and connecting, connected ("connect" sent), match over or broken off.
enum class TourState : std::uint8_t { Idle = 0, Connecting = 1, Connected = 2, Over = 10 };

// The screen position whose move is due now at a tournament table of the own seat: the caller,
// the hand to play (the declarer plays the dummy's), or seat 1, who opens and closes the auction,
// gathers the tricks and asks for the next deal.
engine::Position CountdownPositionFor(const engine::DealState& d, int ownSeat);

class TourTable : public TourSeat
{
    Q_OBJECT
  public:
    explicit TourTable(TForm1& form);

    // The lobby's side (windows/tournament/tourseat.h).
    void open(const QString& host, int port, int seat, int table) override;
    void leaveSeat() override;
    void release() override;
    // Every frame of this seat goes out here (the table session's net hook).
    void send(const QByteArray& frame);

    TourState state() const { return m_state; }
    // The lobby's number of the table.
    int table() const { return m_table; }
    int moveCountdown() const { return m_countdown; }
    engine::Position countdownPosition() const { return m_position; }
    // The countdown's one-second timer (a test ticks it by hand).
    GameTimer& countdownTimer() { return *m_timer; }
    netplay::TourLink& link() { return *m_link; }
    bool netError() const override { return m_netError; }
    void clearNetError() override { m_netError = false; }

  private:
    void receive(const netplay::TourFrame& frame);
    void takeDeal(const netplay::Deal& deal);
    // After every move of any seat the countdown goes to whoever moves next.
    void moved();
    void tick();
    // A match that ended before its last deal: the notice, and the way back to the menu.
    void breakOff(const QString& sound, const QString& line1, const QString& line2);
    void startCountdown(engine::Position p);
    void stopCountdown();
    void loadSeatNames();
    QString seatName(int seat) const;

    TForm1& m_form;
    netplay::TourLink* m_link;
    GameTimer* m_timer;
    TourState m_state = TourState::Idle;
    int m_table = 0;
    int m_dealsInMatch = 0;
    int m_countdown = 0;
    engine::Position m_position = engine::Position::None;
    bool m_netError = false;
};

// Creates the window's tournament table. Once, from InstallServices.
void InstallTourTable(TForm1& form);
// The window's tournament table.
TourTable& tourTable(TForm1& form);

} // namespace app
