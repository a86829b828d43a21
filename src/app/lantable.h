#pragma once
// The main window's side of the local-network game: what the host and guest links report goes
// into the table session (moves, deals, chat, a broken connection), and the table's outgoing
// texts go out on the links.
#include "engine/dealstate.h"
#include "netplay/lanlink.h"

class TForm1;

namespace app {

// The screen position at which PlayerNumber `player` sits on the machine of PlayerNumber
// `localPlayer` (each machine shows itself at the bottom, its partner at the top).
engine::Position PositionOfPlayer(int player, int localPlayer);

// Whether the host takes this call or card from PlayerNumber `player` now: the engine's move
// rules asked for the place where that player sits at the host's table.
bool MoveDueFrom(const engine::DealState& d, int player, const netplay::Move& move);

// A move from another machine (at a local-network table once the host has let it through, at a
// tournament table as the table server sent it) played into the window's deal.
void TakeTableMove(TForm1& form, const netplay::Move& move);

// Connects the window's host and guest links to its table. Once, from InstallServices.
void InstallLanTable(TForm1& form);
// A text to the other machines: the host relays it to its guests, a guest sends it to the host.
void RelayLanText(TForm1& form, const QByteArray& text);
// The host's deal message to its guests.
void SendLanDeal(TForm1& form, const QByteArray& message);
// The host's and the guest's links closed.
void CloseLanSockets(TForm1& form);

} // namespace app
