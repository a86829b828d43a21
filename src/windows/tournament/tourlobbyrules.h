#pragma once
// What the tournament lobby shows of one table and what it holds: the seat the player took, the
// status of the table servers, where the table servers listen and the own seat record. The seat
// buttons offer a seat only where it may be taken: seats go 1, 2, 3, 4 in turn, one seat a player.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

#include "online/lobbyclient.h"

namespace app {

// The lobby's state for the program run; the main window owns it.
struct TourLobbyState
{
    // The table 1..10 and seat 1..4 held; 0 while none is.
    std::uint8_t LobbyTable = 0;
    std::uint8_t LobbySeat = 0;
    // "Y" while the table servers are on.
    QChar TourServerStatus = QLatin1Char('X');
    // Table 1's address and its port - 1: table n listens on the base port + n.
    QString TableServerAddress;
    int BasePort = 0;
    // Sent when the player takes a seat.
    online::TQorClient OwnSeat;

    bool holdsSeat() const { return LobbyTable != 0; }
    void release()
    {
        LobbyTable = 0;
        LobbySeat = 0;
    }
};

enum class SeatLook : std::uint8_t { LogOff, Player, Take, Free, ServerOff };

struct SeatButtonState
{
    SeatLook look = SeatLook::Free;
    bool enabled = false;
    QString caption;
};

// The four seat buttons of table n (1..10), seat 1 first. A held table whose seat 1 reads free is
// no longer held: the hold is dropped right after seat 1, so the later seats see none.
std::array<SeatButtonState, 4> ShowTableRow(int n, const online::TQorTable_4& table, TourLobbyState& lobby,
                                            int language);
// The four buttons of a table while the servers are off or unread.
std::array<SeatButtonState, 4> ServerOffRow();

// The welcome label's design height: 28, 24 from 40 characters, 20 from 55.
int WelcomeFontHeight(const QString& welcome);

} // namespace app
