/*
 * Turns each incoming frame into a change of the mirrored deal and then into the moves this seat
 * owes. Moves from the server and the seat's own moves go through the same apply(), so both change
 * the deal by the same rules. receive() updates the state and calls act(), which keeps moving
 * until it is another seat's turn. A finished or broken seat ignores every later frame.
 */
#include "tourseat.h"

#include "engine/scoring.h"
#include "engine/trickplay.h"

namespace tableplay {

std::vector<netplay::TourMessage> TourSeat::receive(const netplay::TourFrame& frame)
{
    std::vector<netplay::TourMessage> out;
    if (m_finished || m_broken) return out;
    const netplay::TourMessage& message = frame.message;
    if (const auto* deal = std::get_if<netplay::Deal>(&message)) {
        m_mirror.deal(*deal, ++m_dealNumber);
        // The auction flags and the call count belong to one deal; left over, they would make
        // act() skip the opening or the first 1C.
        m_opened = m_closed = m_nextAsked = false;
        m_calls = 0;
    } else if (const auto* move = std::get_if<netplay::Move>(&message)) {
        m_broken = !apply(*move);
    } else if (std::holds_alternative<netplay::TourMatchOver>(message)) {
        m_finished = true;
        // Returning here keeps act() from adding a move after the match is over.
        if (m_seat == 1) out.push_back(netplay::TourResults{m_mirror.results()});
        return out;
    } else if (std::holds_alternative<netplay::TourPlayerLeft>(message) ||
               std::holds_alternative<netplay::TourTimeUp>(message)) {
        m_broken = true;
    }
    if (!m_broken) act(out);
    return out;
}

bool TourSeat::apply(const netplay::Move& m)
{
    engine::DealState& d = m_mirror.d;
    if (std::holds_alternative<netplay::OpenAuction>(m)) {
        m_opened = true;
        return true;
    }
    if (const auto* call = std::get_if<netplay::CallMove>(&m)) {
        ++m_calls;
        return m_opened && m_mirror.call(call->call);
    }
    if (std::holds_alternative<netplay::CloseAuction>(m)) {
        if (!d.AuctionOver) return false;
        m_closed = true;
        if (d.Contract == engine::CallCode::None)
            d.GamePhase = engine::PhaseDealScored; // passed out: nothing to play
        else
            engine::FirstLead(d);
        return true;
    }
    if (const auto* card = std::get_if<netplay::CardMove>(&m)) {
        const engine::Position p = m_mirror.toPlay();
        if (!m_closed || p == engine::Position::None) return false;
        // A card travels as a slot number, which means the right card only if the hand is sorted
        // as it was for the sender.
        m_mirror.sortHand(p);
        return engine::PlayCard(d, p, card->slot).has_value();
    }
    // What remains is handled as gathering the trick, which fits only when the trick is complete.
    if (d.GamePhase != engine::PhaseTrickComplete) return false;
    engine::NextTrick(d);
    if (d.GamePhase == engine::PhaseDealOver) engine::ScoreDeal(d, {engine::PlayMode::Tournament, 1, false});
    return true;
}

bool TourSeat::send(const netplay::Move& m, std::vector<netplay::TourMessage>& out)
{
    // The move is queued before it is applied, so a move that does not fit is still in the output
    // when the seat turns broken.
    out.push_back(m);
    m_broken = !apply(m);
    return !m_broken;
}

void TourSeat::act(std::vector<netplay::TourMessage>& out)
{
    // A reference, so each round of the loop sees what send() has just changed.
    const engine::DealState& d = m_mirror.d;
    const bool first = m_seat == 1;
    while (m_dealNumber > 0) {
        bool moved = false;
        if (!m_opened) {
            moved = first && send(netplay::OpenAuction{1}, out);
        } else if (!d.AuctionOver) {
            // The count covers the calls of all seats, so only the first call of a deal is 1C.
            const auto call = m_calls == 0 ? engine::CallCode(1) : engine::CallCode::Pass; // 1C, then passes
            moved = m_mirror.seatToCall() == m_seat && send(netplay::CallMove{call, 1}, out);
        } else if (!m_closed) {
            moved = first && send(netplay::CloseAuction{1}, out);
        } else if (d.GamePhase == engine::PhaseTrickComplete) {
            moved = first && send(netplay::GatherTrick{1}, out);
        } else if (d.GamePhase == engine::PhaseDealScored) {
            // The phase stays the same until the next deal arrives, and the flag stops a second
            // request if another frame comes first. After the last deal nothing is asked.
            if (first && !m_nextAsked && m_dealNumber < engine::DealsPerMatch) {
                m_nextAsked = true;
                out.push_back(netplay::TourNextDeal{});
            }
        } else if (m_mirror.seatToPlay() == m_seat) {
            const engine::Position p = m_mirror.toPlay();
            m_mirror.sortHand(p);
            moved = send(netplay::CardMove{m_mirror.firstLegalSlot(p), 1}, out);
        }
        // One frame can lead to several moves: seat 1 may gather a trick and, if it plays next,
        // lead at once.
        if (!moved) return;
    }
}

} // namespace tableplay
