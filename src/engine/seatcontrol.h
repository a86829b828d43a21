#pragma once
// Who acts where at this machine's table: the play mode and this machine's place in it decide,
// for every screen position, whether the local player, the computer or a remote player calls
// and plays there, and what this machine may do for the whole table.
#include <cstdint>

#include "engine/dealstate.h"

namespace engine {

enum class PlayMode : std::uint8_t { Single, Rated, LanHost, LanGuest, Tournament };

// Who acts at a screen position.
enum class Controller : std::uint8_t { Local, Computer, Remote };

struct TableSeating
{
    PlayMode Mode = PlayMode::Single;
    int NetRole = 0;    // on the local network: 1 the host, 2..4 a guest
    int GuestCount = 0; // on the host: the guests beyond the first
    int TourSeat = 0;   // at a tournament table: this machine's seat 1..4
};

// Who sits at a position. The local player always sits at the bottom.
Controller SeatController(const TableSeating& s, Position p);
// Who plays the cards of a position: the declarer plays the dummy's.
Controller CardController(const TableSeating& s, const DealState& d, Position p);

// Whether the computer makes the call due now.
bool ComputerCallsNow(const TableSeating& s, const DealState& d);
// Whether the computer plays the card of position p when p is to play.
bool ComputerPlaysNow(const TableSeating& s, const DealState& d, Position p);
// Whether the local player calls now, in the bidding box.
bool LocalCallsNow(const TableSeating& s, const DealState& d);
// Whether the local player plays a card of position p now (its own or the dummy's).
bool LocalPlaysNow(const TableSeating& s, const DealState& d, Position p);

// This machine leads the table: it opens and closes the auction and gathers the tricks.
// Single and rated play, the network host, seat 1 of a tournament table.
bool LeadsTheTable(const TableSeating& s);
// This machine shuffles the deal (a guest only while it waits for the host's first one).
bool ShufflesTheDeal(const TableSeating& s, bool awaitFirstDeal);
// The network host sends each deal to its guests.
bool SendsDealToGuests(const TableSeating& s);
// The hands come from the table server, not from this machine's deck.
bool DealComesFromServer(const TableSeating& s);
// The others see a full trick for a moment before it is gathered.
bool ShowsFullTrick(const TableSeating& s);

// Which buttons act after a passed-out deal, by mode and deal counter.
struct PassedOutButtons
{
    bool NextGameEnabled = false;   // Button7
    bool ExitToMenuEnabled = false; // Button8
    bool MayLeave = false;
};
PassedOutButtons passedOutButtons(const TableSeating& s, int dealCounter);

} // namespace engine
