#pragma once
// The route of a flying card: one pixel per step along the longer axis, the other axis following
// the straight line; and the pauses between the drawn steps by flight speed.
#include <QPoint>
#include <cstdint>

class FlightPath
{
  public:
    FlightPath() = default;
    FlightPath(QPoint from, QPoint to) : m_from(from), m_to(to), m_at(from) {}

    bool arrived() const { return m_at == m_to; }
    QPoint position() const { return m_at; }
    // Moves one step toward the end; does nothing once there.
    QPoint step();

  private:
    QPoint m_from, m_to, m_at;
};

// Milliseconds to wait after a drawn step at speed 1..6. Speeds 3 and 4 pause only every second
// or third step; pauseCounter carries their count from one step, and one flight, to the next.
int FlightPause(int speed, std::uint8_t& pauseCounter);
