#include "tableload.h"

#include "latencies.h"
#include "netplay/messagesplitter.h"
#include "netplay/tourframe.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <curl/curl.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace serverbench {
namespace {

using Clock = std::chrono::steady_clock;

std::int64_t nowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

size_t keepBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// The lobby's server information starts "$Y" while the table servers run.
bool tablesRunning(const std::string& server)
{
    CURL* curl = curl_easy_init();
    const std::string url = server + "/lobby";
    std::string reply;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "serverinforead=0");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    const bool asked = curl_easy_perform(curl) == CURLE_OK;
    curl_easy_cleanup(curl);
    return asked && reply.rfind("$Y", 0) == 0;
}

// What the four players of one table share: when the last frame left, for its latency.
struct Table
{
    std::atomic<std::int64_t> lastSentMicros{0};
};

class Player
{
  public:
    Player(Table& table, int port, int seat) : m_table(table), m_seat(seat)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval wait{1, 0};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        m_connected = ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Player() { ::close(m_socket); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void play(Clock::time_point until, Latencies& latencies)
    {
        if (!m_connected) {
            latencies.add({}, 1);
            return;
        }
        send({netplay::TourConnect{m_seat}, m_seat});
        netplay::TourSplitter splitter;
        int deal = 0;
        int nextCaller = 0; // the seat to call next, 0 outside an auction
        int passes = 0;
        bool over = false;
        char buffer[4096];
        while (!over && Clock::now() < until) {
            const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
            if (n == 0) break;
            if (n < 0) continue; // no frame within a second: look at the clock
            for (const QByteArray& bytes : splitter.feed(QByteArrayView(buffer, n))) {
                const auto frame = netplay::parseTourFrame(bytes);
                if (!frame) continue;
                m_micros.push_back(nowMicros() - m_table.lastSentMicros.load());
                const auto& message = frame->message;
                if (std::holds_alternative<netplay::Deal>(message)) {
                    nextCaller = deal % 4 + 1;
                    passes = 0;
                    ++deal;
                } else if (std::holds_alternative<netplay::Move>(message) && nextCaller != 0) {
                    nextCaller = nextCaller % 4 + 1;
                    if (++passes == 4) {
                        nextCaller = 0;
                        send({netplay::TourNextDeal{}, m_seat});
                    }
                } else if (std::holds_alternative<netplay::TourMatchOver>(message) ||
                           std::holds_alternative<netplay::TourPlayerLeft>(message)) {
                    over = true;
                }
                if (nextCaller == m_seat) {
                    send({netplay::Move{netplay::CallMove{engine::CallCode::Pass, 0}}, m_seat});
                    nextCaller = nextCaller % 4 + 1;
                    if (++passes == 4) {
                        nextCaller = 0;
                        send({netplay::TourNextDeal{}, m_seat});
                    }
                }
            }
        }
        latencies.add(m_micros, 0);
    }

  private:
    void send(const netplay::TourFrame& frame)
    {
        const QByteArray bytes = netplay::buildTourFrame(frame);
        m_table.lastSentMicros = nowMicros();
        ::send(m_socket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    }

    Table& m_table;
    int m_seat;
    int m_socket = -1;
    bool m_connected = false;
    std::vector<std::int64_t> m_micros;
};

} // namespace

std::optional<TableResult> runTables(const BenchOptions& options)
{
    if (!tablesRunning(options.server)) return std::nullopt;
    Latencies latencies;
    std::vector<Table> tables(size_t(options.tables));
    const auto start = Clock::now();
    const auto until = start + std::chrono::seconds(options.seconds);
    std::vector<std::thread> threads;
    for (int t = 0; t < options.tables; ++t)
        for (int seat = 1; seat <= 4; ++seat)
            threads.emplace_back([&, t, seat] {
                Player player(tables[size_t(t)], options.tablePort + t + 1, seat);
                player.play(until, latencies);
            });
    for (std::thread& t : threads)
        t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return TableResult{double(latencies.count()) / elapsed, latencies.quantileMs(0.99),
                       std::int64_t(latencies.count())};
}

} // namespace serverbench
