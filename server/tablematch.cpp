#include "tablematch.h"

#include "engine/auction.h"
#include "engine/moverules.h"
#include "engine/scoring.h"
#include "engine/seating.h"
#include "engine/shuffle.h"
#include "engine/sorthand.h"
#include "engine/trickplay.h"

#include <algorithm>

namespace server {
namespace {

using engine::Position;

// The server keeps the deal as player 1 sees it: tournament seat s is player s (1 South,
// 2 North, 3 West, 4 East), so seats 1 and 2 are the bottom and top side.
constexpr int ServerView = 1;

Position positionOf(int seat)
{
    return engine::PositionOfSeat(engine::SeatOfPosition(Position::Bottom, seat), ServerView);
}

// The tournament deck gives seat s the deck positions 13(4 - s) + 1 .. 13(5 - s).
void dealTourHands(engine::DealState& d)
{
    for (int seat = 1; seat <= TableSeats; ++seat) {
        const Position p = positionOf(seat);
        for (int slot = 1; slot <= engine::HandSize; ++slot) {
            const int deckIndex = engine::HandSize * (TableSeats - seat) + slot;
            d.Hands[p][slot] = d.DeckCards[deckIndex];
            d.HandMarks[p][slot] = d.DeckMarks[deckIndex];
        }
    }
    d.CardsLeft.fill(engine::HandSize);
}

int seatAt(Position p)
{
    for (int seat = 1; seat <= TableSeats; ++seat)
        if (positionOf(seat) == p) return seat;
    return 0;
}

template <class T> const T* moveAs(const netplay::Move& m)
{
    return std::get_if<T>(&m);
}

} // namespace

TableMatch::TableMatch(std::uint64_t seed) : m_random(seed)
{
    m_deal.LocalPlayer = ServerView;
    m_deal.MatchDeals = engine::DealsPerMatch;
}

bool TableMatch::seated(int seat) const
{
    return seat >= 1 && seat <= TableSeats && m_seated[std::size_t(seat - 1)];
}

std::vector<Outgoing> TableMatch::sit(int seat)
{
    if (m_stage != MatchStage::Gathering || seat < 1 || seat > TableSeats || seated(seat)) return {};
    m_seated[std::size_t(seat - 1)] = true;
    for (bool s : m_seated)
        if (!s) return {};
    m_stage = MatchStage::Playing;
    return startDeal();
}

int TableMatch::seatToMove() const
{
    if (m_stage != MatchStage::Playing) return 0;
    const engine::DealState& d = m_deal;
    if (d.DealStage != 2) return 1;
    if (const Position caller = engine::callingPosition(d.GamePhase); caller != Position::None)
        return d.AuctionOver ? 1 : seatAt(caller);
    if (const Position p = engine::playingPosition(d.GamePhase); p != Position::None)
        return seatAt(engine::CardsPlayedBy(d, p));
    return 1;
}

std::vector<Outgoing> TableMatch::leave(int seat)
{
    if (!seated(seat)) return {};
    m_seated[std::size_t(seat - 1)] = false;
    if (m_stage != MatchStage::Playing) return {};
    m_stage = MatchStage::Broken;
    m_breaker = seat;
    return toOthers(seat, netplay::TourPlayerLeft{seat});
}

std::vector<Outgoing> TableMatch::timeUp()
{
    const int seat = seatToMove();
    if (seat == 0) return {};
    m_stage = MatchStage::Broken;
    m_breaker = seat;
    return toOthers(seat, netplay::TourTimeUp{});
}

std::vector<Outgoing> TableMatch::receive(int seat, const netplay::TourMessage& message)
{
    if (!seated(seat)) return {};
    if (std::holds_alternative<netplay::TourLeaveSeat>(message)) return leave(seat);
    if (m_stage != MatchStage::Playing) return {};
    if (const auto* chat = std::get_if<netplay::TourChat>(&message)) return toOthers(seat, *chat);
    if (const auto* m = std::get_if<netplay::Move>(&message)) return move(seat, *m);
    if (std::holds_alternative<netplay::TourTimeUp>(message)) {
        m_stage = MatchStage::Broken;
        m_breaker = seat;
        return toOthers(seat, netplay::TourTimeUp{});
    }
    // Seat 1 starts every next deal: no other seat's client offers "Next game".
    if (std::holds_alternative<netplay::TourNextDeal>(message) && seat == 1 &&
        m_deal.GamePhase == engine::PhaseDealScored)
        return startDeal();
    return {};
}

std::vector<Outgoing> TableMatch::move(int seat, const netplay::Move& m)
{
    if (!acceptMove(seat, m)) return {};
    m_progress += 1;
    std::vector<Outgoing> out = toOthers(seat, m);
    for (Outgoing& o : afterMove())
        out.push_back(std::move(o));
    return out;
}

bool TableMatch::acceptMove(int seat, const netplay::Move& m)
{
    engine::DealState& d = m_deal;
    // Seat 1 opens and closes the auction and gathers the tricks.
    if (moveAs<netplay::OpenAuction>(m)) {
        if (seat != 1 || d.DealStage != 1) return false;
        d.DealStage = 2;
        return true;
    }
    if (const auto* call = moveAs<netplay::CallMove>(m)) return acceptCall(seat, call->call);
    if (moveAs<netplay::CloseAuction>(m)) {
        if (seat != 1 || !d.AuctionOver || engine::callingPosition(d.GamePhase) == Position::None)
            return false;
        if (d.Contract == engine::CallCode::None)
            d.GamePhase = engine::PhaseDealScored; // passed out: nothing to play
        else
            engine::FirstLead(d);
        return true;
    }
    if (const auto* card = moveAs<netplay::CardMove>(m)) return acceptCard(seat, card->slot);
    if (seat != 1 || d.GamePhase != engine::PhaseTrickComplete) return false;
    engine::NextTrick(d);
    if (d.GamePhase == engine::PhaseDealOver) engine::ScoreDeal(d, {engine::PlayMode::Tournament, 1, false});
    return true;
}

bool TableMatch::acceptCall(int seat, engine::CallCode call)
{
    engine::DealState& d = m_deal;
    if (d.DealStage != 2 || !engine::CallLegalNow(d, positionOf(seat), call)) return false;
    if (!engine::AddCall(d, engine::SeatOfPosition(positionOf(seat), ServerView), call)) return false;
    engine::TorgRefresh(d);
    if (!d.AuctionOver) engine::NextCaller(d);
    return true;
}

// The slot counts in the hand as every client shows it: sorted in the bridge order for the
// trump. The declarer plays the dummy's cards.
bool TableMatch::acceptCard(int seat, int slot)
{
    engine::DealState& d = m_deal;
    const Position p = engine::playingPosition(d.GamePhase);
    if (p == Position::None) return false;
    engine::SortHand(d.Hands[p], &d.HandMarks[p], d.TrumpLetter);
    if (!engine::CardLegalNow(d, positionOf(seat), slot)) return false;
    return engine::PlayCard(d, p, slot).has_value();
}

std::vector<Outgoing> TableMatch::afterMove()
{
    if (m_deal.GamePhase != engine::PhaseDealScored || m_deal.DealCounter < engine::DealsPerMatch) return {};
    m_stage = MatchStage::Finished;
    return toAll(netplay::TourMatchOver{});
}

std::vector<Outgoing> TableMatch::startDeal()
{
    engine::DealState& d = m_deal;
    m_progress += 1;
    d.DealCounter += 1;
    engine::ShuffleDeck(d, m_random);
    dealTourHands(d);
    engine::ResetForDeal(d);
    return toAll(netplay::Deal{d.DeckCards});
}

std::array<int, TableSeats> TableMatch::results() const
{
    const int x = m_deal.SideScore[engine::Side::TopBottom] - m_deal.SideScore[engine::Side::LeftRight];
    return {x, x, -x, -x};
}

std::array<SeatStanding, TableSeats> TableMatch::standings() const
{
    const std::array<int, TableSeats> totals = results();
    std::array<SeatStanding, TableSeats> out;
    for (int seat = 1; seat <= TableSeats; ++seat) {
        const int total = totals[std::size_t(seat - 1)];
        SeatStanding& s = out[std::size_t(seat - 1)];
        if (m_breaker == 0)
            s = {total, total > 0 ? 1 : total < 0 ? -1 : 0};
        else if (seat == m_breaker)
            s = {std::min(total, 0), -1};
        else
            s = {std::max(total, 0), 1};
    }
    return out;
}

std::vector<Outgoing> TableMatch::toOthers(int seat, const netplay::TourMessage& message) const
{
    const QByteArray bytes = netplay::buildTourFrame({message, seat});
    std::vector<Outgoing> out;
    for (int s = 1; s <= TableSeats; ++s)
        if (s != seat && seated(s)) out.push_back({s, bytes});
    return out;
}

// A frame about no seat carries the seat it goes to.
std::vector<Outgoing> TableMatch::toAll(const netplay::TourMessage& message) const
{
    std::vector<Outgoing> out;
    for (int s = 1; s <= TableSeats; ++s)
        if (seated(s)) out.push_back({s, netplay::buildTourFrame({message, s})});
    return out;
}

} // namespace server
