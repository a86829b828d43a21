#pragma once
// One seat's client playing a whole tournament match the plain way: the dealer opens 1C and the
// others pass, every hand plays its first legal card, and seat 1 does what only seat 1's client
// does (opens and closes each auction, gathers the tricks, asks for the next deal, reports the
// totals after "e"). It sees the frames the table server sends and says what to send back; its
// own moves count in its deal at once, since the server does not echo them.
#include "netplay/tourframe.h"
#include "tourmirror.h"

#include <vector>

namespace tableplay {

class TourSeat
{
  public:
    explicit TourSeat(int seat) : m_seat(seat) {}

    int seat() const { return m_seat; }
    // The "connect" frame that takes the seat.
    netplay::TourMessage connect() const { return netplay::TourConnect{m_seat}; }
    // What to send after this frame from the server, in order.
    std::vector<netplay::TourMessage> receive(const netplay::TourFrame& frame);

    int dealNumber() const { return m_dealNumber; }
    // "e" came: the match is complete.
    bool finished() const { return m_finished; }
    // A player left, ran out of time, or a frame did not fit the deal.
    bool broken() const { return m_broken; }
    // The deal as this seat keeps it.
    const TourMirror& mirror() const { return m_mirror; }

  private:
    // A move of any seat, the own ones included; false when it does not fit the deal.
    bool apply(const netplay::Move& m);
    // The moves this seat makes now, each applied as it is made.
    void act(std::vector<netplay::TourMessage>& out);
    bool send(const netplay::Move& m, std::vector<netplay::TourMessage>& out);

    int m_seat;
    TourMirror m_mirror;
    int m_dealNumber = 0;
    bool m_opened = false;
    bool m_closed = false;
    int m_calls = 0;
    bool m_nextAsked = false;
    bool m_finished = false;
    bool m_broken = false;
};

} // namespace tableplay
