/*
 * Answers, from the seating and the deal state, who acts for a screen position and what this
 * program does around a deal. SeatController is the base rule: the questions about calling and
 * playing first work out the position concerned and then ask it, so a change there reaches them
 * all. These are queries that alter neither the seating nor the deal.
 */
#include "engine/seatcontrol.h"

#include "engine/scoring.h"
#include "engine/trickplay.h"

namespace engine {

namespace {

bool networkPlay(const TableSeating& s)
{
    return s.Mode == PlayMode::LanHost || s.Mode == PlayMode::LanGuest;
}

} // namespace

Controller SeatController(const TableSeating& s, Position p)
{
    // Tested before the mode, so Bottom is local in every mode.
    if (p == Position::Bottom) return Controller::Local;
    switch (s.Mode) {
    case PlayMode::Single:
    case PlayMode::Rated:
        return Controller::Computer;
    case PlayMode::LanHost:
        // A host with a single guest plays the two opponents itself.
        return s.GuestCount == 0 && p != Position::Top ? Controller::Computer : Controller::Remote;
    default:
        return Controller::Remote;
    }
}

Controller CardController(const TableSeating& s, const DealState& d, Position p)
{
    // The position is mapped first, since a hand's cards may be played by someone other than the
    // one sitting there.
    return SeatController(s, CardsPlayedBy(d, p));
}

bool ComputerCallsNow(const TableSeating& s, const DealState& d)
{
    const Position p = callingPosition(d.GamePhase);
    // None has to be ruled out here, because SeatController would give it a controller like any
    // other position.
    return !d.AuctionOver && p != Position::None && SeatController(s, p) == Controller::Computer;
}

bool ComputerPlaysNow(const TableSeating& s, const DealState& d, Position p)
{
    // Looks only at who controls the cards of p, not at whose turn it is; LocalPlaysNow checks the
    // phase as well.
    return CardController(s, d, p) == Controller::Computer;
}

bool LocalCallsNow(const TableSeating& s, const DealState& d)
{
    const Position p = callingPosition(d.GamePhase);
    return !d.AuctionOver && p != Position::None && SeatController(s, p) == Controller::Local;
}

bool LocalPlaysNow(const TableSeating& s, const DealState& d, Position p)
{
    return playingPosition(d.GamePhase) == p && CardController(s, d, p) == Controller::Local;
}

bool LeadsTheTable(const TableSeating& s)
{
    switch (s.Mode) {
    case PlayMode::Tournament:
        return s.TourSeat == 1;
    case PlayMode::LanGuest:
        return false;
    default:
        return true;
    }
}

bool ShufflesTheDeal(const TableSeating& s, bool awaitFirstDeal)
{
    switch (s.Mode) {
    case PlayMode::Tournament:
        return false;
    case PlayMode::LanGuest:
        // A guest shuffles only while the first deal is awaited.
        return awaitFirstDeal;
    default:
        return true;
    }
}

bool SendsDealToGuests(const TableSeating& s)
{
    return s.Mode == PlayMode::LanHost;
}

bool DealComesFromServer(const TableSeating& s)
{
    return s.Mode == PlayMode::Tournament;
}

bool ShowsFullTrick(const TableSeating& s)
{
    return networkPlay(s);
}

PassedOutButtons passedOutButtons(const TableSeating& s, int dealCounter)
{
    const bool matchEnd = dealCounter % DealsPerMatch == 0;
    switch (s.Mode) {
    case PlayMode::Single:
        return {dealCounter % CycleDeals != 0, true, true};
    case PlayMode::Rated:
        return {!matchEnd, matchEnd, true};
    case PlayMode::Tournament:
        return {!matchEnd && s.TourSeat == 1, matchEnd && s.TourSeat == 1, matchEnd};
    default:
        // Covers both LAN modes. At deal 16 host and guest alike get false, true, true; at deal 17
        // the host gets true, false, false and the guest three times false.
        return {!matchEnd && s.Mode == PlayMode::LanHost, matchEnd, matchEnd};
    }
}

} // namespace engine
