#include "tableload.h"

#include "formpost.h"
#include "latencies.h"
#include "netplay/messagesplitter.h"
#include "netplay/tourframe.h"
#include "tableplay/tourseat.h"

#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace serverbench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int TablesPerGame = 10;
// The bench's table players are members of their own making, all with this password.
constexpr const char* TablePassword = "benchpw";
// A match still going after this counts as not completed; the bench stops by itself.
constexpr auto MatchTimeLimit = std::chrono::seconds(120);
// More than the frames of a match: 16 deals of at most 72 moves and the deal itself.
constexpr std::size_t EventsPerMatch = 2048;

std::int64_t nowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// The lobby's server information starts "$Y" while the table servers run.
bool tablesRunning(const std::string& server)
{
    CURL* curl = curl_easy_init();
    const Posted info = postForm(curl, server + "/lobby", {{"serverinforead", "0"}});
    curl_easy_cleanup(curl);
    return info.ok && info.body.rfind("$Y", 0) == 0;
}

// Where the players of one table come from and sit. The address's second byte follows from the
// process id, so that seats a killed run left in the lobby do not stand in this run's way.
struct TablePlace
{
    int gid = 0;
    int num = 0;
    std::string address;
    std::string nickPrefix;

    TablePlace(int table)
    {
        const int pid = int(::getpid());
        const int game = table / TablesPerGame;
        gid = 1000000 + pid % 10000 * 100 + game;
        num = table % TablesPerGame + 1;
        address = "127." + std::to_string(1 + pid % 200) + '.' + std::to_string(game / 250) + '.' +
                  std::to_string(game % 250 + 1);
        nickPrefix = "t" + std::to_string(pid % 100000) + '_' + std::to_string(table) + '_';
    }
};

// What the four players of a table share. Every seat sees the table's frames in one order, each
// caused by the one before: event k is the k-th frame of that order, and its sending time is
// kept at k by the seat that sent it (or asked for it, as the next deal), for the others' clocks.
struct Table
{
    explicit Table(int index) : place(index) {}
    TablePlace place;
    std::array<std::atomic<std::int64_t>, EventsPerMatch> sentAt{};
    std::atomic<int> seatsDone{0};
};

class Player
{
  public:
    Player(Table& table, int port, int seat) : m_table(table), m_port(port), m_seat(seat) {}
    ~Player()
    {
        if (m_socket >= 0) ::close(m_socket);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    std::int64_t arrivals() const { return m_arrivals; }

    // True when this seat saw the match to its end (seat 1: with its totals taken).
    bool play(const std::string& server, Clock::time_point until, Latencies& latencies)
    {
        const bool done = takeSeat(server) && connectTable() && playMatch(until);
        latencies.add(m_micros, done ? 0 : 1);
        return done;
    }

  private:
    bool takeSeat(const std::string& server)
    {
        const TablePlace& place = m_table.place;
        const std::string s = std::to_string(m_seat);
        CURL* curl = curl_easy_init();
        const std::string from = "host!" + place.address;
        curl_easy_setopt(curl, CURLOPT_INTERFACE, from.c_str());
        // Only a member with his password takes a seat.
        const std::string nick = place.nickPrefix + s;
        const Posted member = postForm(curl, server + "/account", accountForm(nick, TablePassword));
        const Posted taken = postForm(curl, server + "/lobby",
                                      {{"client4on" + s, "0"},
                                       {"gid", std::to_string(place.gid)},
                                       {"num", std::to_string(place.num)},
                                       {"can", "1"},
                                       {"nick" + s, nick},
                                       {"score" + s, "0"},
                                       {"kon" + s, "0"},
                                       {"rating" + s, "0"},
                                       {"country" + s, "1-001"},
                                       {"city" + s, "Bench"},
                                       {"sex" + s, "M"},
                                       {"ip" + s, place.address},
                                       {"ownpw", TablePassword}});
        curl_easy_cleanup(curl);
        return member.ok && taken.ok && taken.body == "ok";
    }

    bool connectTable()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, m_table.place.address.c_str(), &local.sin_addr);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(std::uint16_t(m_port));
        remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval wait{1, 0};
        const int on = 1;
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        // Each frame waits for an answer: no coalescing delay, as the server does.
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return ::bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
               ::connect(m_socket, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) == 0;
    }

    bool playMatch(Clock::time_point until)
    {
        tableplay::TourSeat seat(m_seat);
        send(seat.connect());
        netplay::TourSplitter splitter;
        char buffer[4096];
        while (Clock::now() < until) {
            const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
            // Seat 1's totals are taken when the server closes its connection.
            if (n == 0) return seat.finished() && m_seat == 1;
            if (n < 0) continue; // no frame within a second: look at the clock
            for (const QByteArray& bytes : splitter.feed(QByteArrayView(buffer, n))) {
                const auto frame = netplay::parseTourFrame(bytes);
                if (!frame) return false;
                arrived();
                for (const netplay::TourMessage& m : seat.receive(*frame))
                    send(m);
                if (seat.broken()) return false;
                if (seat.finished() && m_seat != 1) return true;
            }
        }
        return false;
    }

    void arrived()
    {
        ++m_arrivals;
        if (m_event >= EventsPerMatch) return;
        if (const std::int64_t at = m_table.sentAt[m_event]; at != 0) m_micros.push_back(nowMicros() - at);
        ++m_event;
    }

    void send(const netplay::TourMessage& message)
    {
        // A move is the next event of the table; the next deal answers "bnext" as one.
        const bool move = std::holds_alternative<netplay::Move>(message);
        if ((move || std::holds_alternative<netplay::TourNextDeal>(message)) && m_event < EventsPerMatch)
            m_table.sentAt[m_event] = nowMicros();
        if (move) ++m_event;
        const QByteArray bytes = netplay::buildTourFrame({message, m_seat});
        ::send(m_socket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    }

    Table& m_table;
    int m_port;
    int m_seat;
    int m_socket = -1;
    std::size_t m_event = 0;
    std::int64_t m_arrivals = 0;
    std::vector<std::int64_t> m_micros;
};

} // namespace

std::optional<TableResult> runTables(const BenchOptions& options)
{
    if (!tablesRunning(options.server)) return std::nullopt;
    Latencies latencies;
    std::atomic<std::int64_t> arrivals{0};
    std::vector<std::unique_ptr<Table>> tables;
    for (int t = 0; t < options.tables; ++t)
        tables.push_back(std::make_unique<Table>(t));
    const auto start = Clock::now();
    const auto until = start + MatchTimeLimit;
    std::vector<std::thread> threads;
    for (int t = 0; t < options.tables; ++t)
        for (int seat = 1; seat <= tableplay::TourSeats; ++seat)
            threads.emplace_back([&, t, seat] {
                Table& table = *tables[std::size_t(t)];
                Player player(table, options.tablePort + table.place.num, seat);
                if (player.play(options.server, until, latencies)) ++table.seatsDone;
                arrivals += player.arrivals();
            });
    for (std::thread& t : threads)
        t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    TableResult result;
    for (const auto& table : tables)
        result.completed += table->seatsDone == tableplay::TourSeats;
    result.frames = arrivals;
    result.framesPerSecond = double(result.frames) / elapsed;
    result.p99Ms = latencies.quantileMs(0.99);
    return result;
}

} // namespace serverbench
