#pragma once
// Four players at one table of a real bridge-server: new members take the lobby's seats, connect
// to the table port and check what the server forwards. The table tests' fixtures derive from it
// and say which process each seat's lobby requests go to.
#include "support/serverprocess.h"
#include "tableclient.h"

namespace tableplay {
struct TourMirror;
}

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace servertest {

class FourSeats : public ::testing::Test
{
  public:
    static constexpr int Seats = 4;

  protected:
    // The process that seat s's lobby requests go to.
    virtual ServerProcess& via(int s) = 0;
    TableClient& at(int s) { return *m_players[std::size_t(s - 1)]; }

    // Four new members, their nicks from the stem, take the seats of table num.
    void takeSeats(int num, const char* nickStem);
    // Connects seat s to the table port and sends its "connect".
    void connectSeat(int port, int s);
    // The deal that every seat receives, the same at all four (else the test stops).
    std::optional<netplay::Deal> nextDeal();
    // A frame of seat from (with that seat digit unless another is given), which the three others
    // receive with seat from.
    void forwarded(int from, const netplay::TourMessage& message, int seatDigit = 0);
    // The auction of a deal passed out by all four, opened and closed by seat 1.
    void passOut(tableplay::TourMirror& mirror);

    const int gid = uniqueGid();
    std::array<QString, Seats> nicks;

  private:
    std::array<std::unique_ptr<TableClient>, Seats> m_players;
};

} // namespace servertest
