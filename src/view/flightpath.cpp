/*
 * Computes a card's next pixel and the wait after it.
 */
#include "view/flightpath.h"

#include <cstdlib>

#include "platform/numeric.h"

using platform::Round;

QPoint FlightPath::step()
{
    if (arrived()) return m_at;
    const int dx = m_to.x() - m_from.x();
    const int dy = m_to.y() - m_from.y();
    // The longer axis leads, x on a tie. Its difference cannot be 0 here, since the path would
    // have arrived, so the divisions hold.
    if (std::abs(dx) >= std::abs(dy)) {
        const int x = m_at.x() + (dx >= 0 ? 1 : -1);
        // Counted from the start point, so rounding errors don't add up and the last step lands
        // exactly on m_to. From (0, 0) to (10, 4), x = 3 gives 12 / 10 = 1.2, so y = 1.
        m_at = {x, Round(m_from.y() + double(dy * (x - m_from.x())) / dx)};
    } else {
        const int y = m_at.y() + (dy >= 0 ? 1 : -1);
        m_at = {Round(m_from.x() + double(dx * (y - m_from.y())) / dy), y};
    }
    return m_at;
}

int FlightPause(int speed, std::uint8_t& pauseCounter)
{
    switch (speed) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
        // From 0 the waits run 0, 1, 0, 1; at speed 4 they run 0, 0, 1.
        pauseCounter = pauseCounter == 0 ? 1 : 0;
        return pauseCounter == 0 ? 1 : 0;
    case 4:
        pauseCounter = static_cast<std::uint8_t>((pauseCounter + 1) % 3);
        return pauseCounter == 0 ? 1 : 0;
    default:
        return 0;
    }
}
