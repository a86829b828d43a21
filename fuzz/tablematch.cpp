// A tournament table's match driven by seat events: players sit down and leave, four plain
// players (tools/tableplay) make the legal moves the match's frames lead them to, and any seat
// sends any frame a client could send. Every answer goes to seated seats only, parses as a frame,
// never echoes a player's own move, and the match never leaves its end.
//
// The first byte chooses where the input starts: 0 the empty table, k the table after
// PlainStride * (k - 1) moves of the plain match, whose four players sat down first. Those tables
// are played once, so that a short input reaches any point of the match and spends its events
// where it leaves the plain play. At most MaxEvents bytes follow. Each further byte is an event:
// b % 6 is a seat 0..5 for sitting down (b / 6 % 4 == 0) or leaving (1); for the others the seat
// is b % 4 + 1: the next move of the plain players, that seat's first (2), or a frame of that
// seat made from the next byte (3).
#include "tablematch.h"
#include "engine/scoring.h"
#include "support.h"
#include "tableplay/tourseat.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace {

using server::MatchStage;

netplay::TourMessage messageOf(std::uint8_t kind, std::uint8_t value)
{
    switch (kind % 11) {
    case 0:
        return netplay::Move{netplay::OpenAuction{1}};
    case 1:
        return netplay::Move{netplay::CallMove{engine::CallCode(value % 38 + 1), 1}};
    case 2:
        return netplay::Move{netplay::CloseAuction{1}};
    case 3:
        return netplay::Move{netplay::CardMove{value % 13 + 1, 1}};
    case 4:
        return netplay::Move{netplay::GatherTrick{1}};
    case 5:
        return netplay::TourNextDeal{};
    case 6:
        return netplay::TourChat{QStringLiteral("x")};
    case 7:
        return netplay::TourTimeUp{};
    case 8:
        return netplay::TourLeaveSeat{};
    case 9:
        return netplay::TourConnect{value % 4 + 1};
    default:
        return netplay::TourResults{{value, value, -value, -value}};
    }
}

bool over(MatchStage s)
{
    return s == MatchStage::Finished || s == MatchStage::Broken;
}

class Table
{
  public:
    explicit Table(std::uint64_t seed) : m_match(seed) {}

    int dealNumber() const { return m_match.dealNumber(); }

    void sit(int seat) { deliver(m_match.sit(seat), 0, nullptr); }
    void leave(int seat) { deliver(m_match.leave(seat), 0, nullptr); }

    // The first plain move waiting, from this seat on round the table; false when none waits.
    bool playFrom(int seat)
    {
        for (int i = 0; i < server::TableSeats; ++i) {
            const int s = (seat - 1 + i) % server::TableSeats + 1;
            auto& waiting = m_waiting[std::size_t(s - 1)];
            if (waiting.empty()) continue;
            const netplay::TourMessage m = waiting.front();
            waiting.pop_front();
            send(s, m, false);
            return true;
        }
        return false;
    }

    // A frame the seat's player did not choose: when the match takes it as a move, the player
    // counts it too, as the three others do.
    void send(int seat, const netplay::TourMessage& m, bool foreign)
    {
        const bool move = std::holds_alternative<netplay::Move>(m);
        deliver(m_match.receive(seat, m), move ? seat : 0, foreign && move ? &m : nullptr);
    }

  private:
    void deliver(const std::vector<server::Outgoing>& out, int mover, const netplay::TourMessage* foreign)
    {
        const MatchStage stage = m_match.stage();
        fuzz::require(!over(m_stage) || stage == m_stage, "a match that is over stays over");
        fuzz::require(m_match.dealNumber() <= engine::DealsPerMatch, "no more than the deals of a match");
        if (stage == MatchStage::Finished) {
            const auto r = m_match.results();
            fuzz::require(r[0] == r[1] && r[2] == r[3] && r[0] == -r[2], "the totals are X, X, -X, -X");
        }
        m_stage = stage;
        for (const server::Outgoing& o : out) {
            fuzz::require(o.seat >= 1 && o.seat <= server::TableSeats && m_match.seated(o.seat),
                          "frames go to seated seats");
            const auto frame = netplay::parseTourFrame(o.bytes);
            fuzz::require(bool(frame), "every frame sent parses");
            if (!frame) continue;
            fuzz::require(o.seat != mover || !std::holds_alternative<netplay::Move>(frame->message),
                          "a move goes to the others only");
            hear(o.seat, *frame);
        }
        if (foreign && !out.empty()) hear(mover, {*foreign, mover});
    }

    void hear(int seat, const netplay::TourFrame& frame)
    {
        for (netplay::TourMessage& m : m_players[std::size_t(seat - 1)].receive(frame))
            m_waiting[std::size_t(seat - 1)].push_back(std::move(m));
    }

    server::TableMatch m_match;
    MatchStage m_stage = MatchStage::Gathering;
    std::array<tableplay::TourSeat, server::TableSeats> m_players{
        tableplay::TourSeat(1), tableplay::TourSeat(2), tableplay::TourSeat(3), tableplay::TourSeat(4)};
    std::array<std::deque<netplay::TourMessage>, server::TableSeats> m_waiting;
};

constexpr int PlainStride = 5;
constexpr std::size_t MaxEvents = 32;

// The empty table, then the plain match every PlainStride moves, to its end.
const std::vector<Table>& startingTables()
{
    static const std::vector<Table> tables = [] {
        std::vector<Table> t{Table(7)};
        Table table(7);
        for (int seat = 1; seat <= server::TableSeats; ++seat)
            table.sit(seat);
        for (int moves = 0; t.size() < 256; ++moves) {
            if (moves % PlainStride == 0) t.push_back(table);
            if (!table.playFrom(1)) break;
        }
        fuzz::require(table.dealNumber() == engine::DealsPerMatch, "the plain players reach the last deal");
        return t;
    }();
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    Table table = startingTables()[data[0] % startingTables().size()];
    size = std::min(size, MaxEvents + 1);
    for (std::size_t i = 1; i < size; ++i) {
        const std::uint8_t b = data[i];
        const int seat = b % 4 + 1;
        switch (b / 6 % 4) {
        case 0:
            table.sit(b % 6);
            break;
        case 1:
            table.leave(b % 6);
            break;
        case 2:
            table.playFrom(seat);
            break;
        default:
            if (i + 2 < size) {
                table.send(seat, messageOf(data[i + 1], data[i + 2]), true);
                i += 2;
            }
        }
    }
    return 0;
}
