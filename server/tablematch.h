#pragma once
// The match of one tournament table: four seats, sixteen deals, and every move checked by the
// engine before it goes to the other seats. No sockets and no storage: it takes the frames of a
// seat and answers with the frames to send, so that tests and fuzz targets drive it directly.
#include "engine/dealstate.h"
#include "engine/random.h"
#include "netplay/tourframe.h"

#include <array>
#include <cstdint>
#include <vector>

namespace server {

constexpr int TableSeats = 4;

struct Outgoing
{
    int seat = 1; // 1..4, the seat the frame goes to
    QByteArray bytes;
};

// What a match adds to one seat's standing.
struct SeatStanding
{
    int score = 0;
    int ratingStep = 0; // +1 a win, -1 a loss
    bool operator==(const SeatStanding&) const = default;
};

enum class MatchStage : std::uint8_t {
    Gathering, // waiting for the four seats
    Playing,
    Finished, // sixteen deals played, "e" sent
    Broken,   // a player left, sent a malformed frame or ran out of time
};

class TableMatch
{
  public:
    explicit TableMatch(std::uint64_t seed);

    MatchStage stage() const { return m_stage; }
    bool seated(int seat) const;
    int dealNumber() const { return m_deal.DealCounter; }
    // The seat whose move is due while playing (seat 1 opens and closes the auction, gathers the
    // tricks and asks for the next deal); 0 otherwise.
    int seatToMove() const;
    // Counts the moves taken and the deals dealt, so that the clock knows when to start anew.
    int progress() const { return m_progress; }
    // The seat that broke the match, 0 while it is not broken.
    int breaker() const { return m_breaker; }

    // While gathering: takes the free seat; the fourth one starts the first deal.
    std::vector<Outgoing> sit(int seat);
    // The player of a seat is gone: before the match its seat is free again; during the match
    // the others hear "a" and the match is broken.
    std::vector<Outgoing> leave(int seat);
    // A frame of a seated player. A move out of turn or against the rules goes nowhere.
    std::vector<Outgoing> receive(int seat, const netplay::TourMessage& message);
    // The server's clock ran out for the seat whose move was due: the others hear "T" for that
    // seat, as if its own client had said so, and the match is broken.
    std::vector<Outgoing> timeUp();

    // The match totals by seat, seat 1's side first: X, X, -X, -X.
    std::array<int, TableSeats> results() const;
    // What a finished or broken match adds to each seat: a finished one its totals and a win or
    // loss by their sign; a broken one a loss to the seat that broke it (never with a score above
    // zero) and a win to the others (never with one below zero).
    std::array<SeatStanding, TableSeats> standings() const;

  private:
    std::vector<Outgoing> move(int seat, const netplay::Move& m);
    bool acceptMove(int seat, const netplay::Move& m);
    bool acceptCall(int seat, engine::CallCode call);
    bool acceptCard(int seat, int slot);
    // After a move: the deal may be over, and after the sixteenth the match.
    std::vector<Outgoing> afterMove();
    std::vector<Outgoing> startDeal();
    std::vector<Outgoing> toOthers(int seat, const netplay::TourMessage& message) const;
    std::vector<Outgoing> toAll(const netplay::TourMessage& message) const;

    engine::Random m_random;
    engine::DealState m_deal;
    std::array<bool, TableSeats> m_seated{};
    MatchStage m_stage = MatchStage::Gathering;
    int m_progress = 0;
    int m_breaker = 0;
};

} // namespace server
