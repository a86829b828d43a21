#include "keptload.h"

#include "latencies.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <memory>
#include <vector>

namespace serverbench {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr auto ReplyWait = std::chrono::seconds(30);

// The source address of group g: 127.1.x.y, apart from the server's own 127.0.0.1.
net::ip::address_v4 groupAddress(int g)
{
    return net::ip::address_v4((127u << 24) | (1u << 16) | std::uint32_t(g + 1));
}

struct Shared
{
    net::io_context& io;
    const KeptLoad& load;
    Clock::time_point until;
    std::vector<std::int64_t> micros;
    std::int64_t failures = 0;
    std::int64_t answeredClients = 0;
    std::int64_t slowCut = 0;
    std::int64_t sent = 0;
};

class Client : public std::enable_shared_from_this<Client>
{
  public:
    Client(Shared& shared, int index)
        : m_shared(shared), m_index(index), m_stream(shared.io), m_timer(shared.io)
    {
    }

    // The first request waits for the client's share of one pause, so that requests spread.
    void start()
    {
        const auto spread = std::chrono::milliseconds(std::int64_t(m_shared.load.pauseMs) * m_index /
                                                      std::max(1, m_shared.load.clients));
        m_timer.expires_after(spread);
        m_timer.async_wait([self = shared_from_this()](beast::error_code) { self->connect(); });
    }

  private:
    void connect()
    {
        if (Clock::now() >= m_shared.until) return;
        beast::error_code ec;
        auto& socket = m_stream.socket();
        socket.open(tcp::v4(), ec);
        socket.set_option(tcp::no_delay(true), ec);
        socket.bind({groupAddress(m_index / std::max(1, m_shared.load.perAddress)), 0}, ec);
        m_stream.expires_after(ReplyWait);
        const KeptLoad& load = m_shared.load;
        const std::size_t turn = std::size_t(m_index) % (1 + load.morePorts.size());
        const int port = turn == 0 ? load.port : load.morePorts[turn - 1];
        m_stream.async_connect(tcp::endpoint(net::ip::address_v4::loopback(), std::uint16_t(port)),
                               [self = shared_from_this()](beast::error_code e) {
                                   if (e) return self->fail();
                                   self->send();
                               });
    }

    void send()
    {
        if (Clock::now() >= m_shared.until) return;
        m_start = Clock::now();
        m_stream.expires_after(ReplyWait);
        if (m_shared.load.numbered) m_request = m_shared.load.numbered(m_shared.sent);
        ++m_shared.sent;
        net::async_write(m_stream, net::buffer(m_shared.load.numbered ? m_request : m_shared.load.request),
                         [self = shared_from_this()](beast::error_code e, std::size_t) {
                             if (e) return self->fail();
                             self->receive();
                         });
    }

    void receive()
    {
        m_reply = {};
        http::async_read(
            m_stream, m_buffer, m_reply, [self = shared_from_this()](beast::error_code e, std::size_t) {
                if (e) return self->fail();
                if (!self->m_answered) ++self->m_shared.answeredClients;
                self->m_answered = true;
                if (self->m_reply.result_int() == 200)
                    self->m_shared.micros.push_back(
                        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - self->m_start)
                            .count());
                else
                    ++self->m_shared.failures;
                if (self->m_shared.load.limitRequests > 0 &&
                    std::int64_t(self->m_shared.micros.size()) >= self->m_shared.load.limitRequests)
                    self->m_shared.until = Clock::now();
                if (!self->m_reply.keep_alive()) {
                    beast::error_code ignored;
                    self->m_stream.socket().close(ignored);
                    return self->pauseThen(&Client::connect);
                }
                self->pauseThen(&Client::send);
            });
    }

    void pauseThen(void (Client::*next)())
    {
        m_timer.expires_after(std::chrono::milliseconds(m_shared.load.pauseMs));
        m_timer.async_wait([self = shared_from_this(), next](beast::error_code) { ((*self).*next)(); });
    }

    // A broken connection counts once and is made anew after a pause.
    void fail()
    {
        ++m_shared.failures;
        beast::error_code ignored;
        m_stream.socket().close(ignored);
        pauseThen(&Client::connect);
    }

    Shared& m_shared;
    int m_index;
    beast::tcp_stream m_stream;
    net::steady_timer m_timer;
    beast::flat_buffer m_buffer;
    http::response<http::string_body> m_reply;
    Clock::time_point m_start;
    std::string m_request;
    bool m_answered = false;
};

// Sends a request line and then a header line every slowMs, never the end of the headers; when
// the server cuts it off it starts over.
class SlowClient : public std::enable_shared_from_this<SlowClient>
{
  public:
    SlowClient(Shared& shared, int index)
        : m_shared(shared), m_index(index), m_socket(shared.io), m_timer(shared.io)
    {
    }

    void connect()
    {
        if (Clock::now() >= m_shared.until) return;
        beast::error_code ec;
        m_socket = tcp::socket(m_shared.io);
        m_socket.open(tcp::v4(), ec);
        // Their own addresses, after those of the normal clients.
        m_socket.bind({groupAddress(10000 + m_index / std::max(1, m_shared.load.perAddress)), 0}, ec);
        m_socket.async_connect(
            tcp::endpoint(net::ip::address_v4::loopback(), std::uint16_t(m_shared.load.port)),
            [self = shared_from_this()](beast::error_code e) {
                if (e) return self->again();
                self->m_line = "POST /account HTTP/1.1\r\nHost: 127.0.0.1\r\n";
                self->write();
            });
    }

  private:
    void write()
    {
        net::async_write(
            m_socket, net::buffer(m_line), [self = shared_from_this()](beast::error_code e, std::size_t) {
                if (e) {
                    ++self->m_shared.slowCut;
                    return self->again();
                }
                self->m_line = "X-Slow: a\r\n";
                self->m_timer.expires_after(std::chrono::milliseconds(self->m_shared.load.slowMs));
                self->m_timer.async_wait([self](beast::error_code) {
                    if (Clock::now() >= self->m_shared.until) return;
                    self->write();
                });
            });
    }

    void again()
    {
        beast::error_code ignored;
        m_socket.close(ignored);
        m_timer.expires_after(std::chrono::milliseconds(100));
        m_timer.async_wait([self = shared_from_this()](beast::error_code) { self->connect(); });
    }

    Shared& m_shared;
    int m_index;
    tcp::socket m_socket;
    net::steady_timer m_timer;
    std::string m_line;
};

} // namespace

std::string formRequest(const std::string& path, const std::string& body)
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n" +
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

KeptResult runKept(const KeptLoad& load)
{
    net::io_context io(1);
    Shared shared{io, load, Clock::now() + std::chrono::seconds(load.seconds), {}, 0, 0, 0, 0};
    for (int i = 0; i < load.slowClients; ++i)
        std::make_shared<SlowClient>(shared, i)->connect();
    for (int i = 0; i < load.clients; ++i)
        std::make_shared<Client>(shared, i)->start();
    const auto start = Clock::now();
    // The run ends by itself: every client stops at the end of the window, a stuck one at its
    // reply deadline after it.
    io.run_for(std::chrono::seconds(load.seconds) + ReplyWait + std::chrono::seconds(2));
    const double elapsed =
        std::chrono::duration<double>(std::min(Clock::now(), shared.until) - start).count();
    Latencies latencies;
    latencies.add(shared.micros, shared.failures);
    KeptResult r;
    r.requests = std::int64_t(latencies.count());
    r.failures = shared.failures;
    r.unanswered = load.clients - shared.answeredClients;
    r.slowCut = shared.slowCut;
    r.p50Ms = latencies.quantileMs(0.5);
    r.p99Ms = latencies.quantileMs(0.99);
    r.requestsPerSecond = elapsed > 0 ? double(r.requests) / elapsed : 0;
    return r;
}

} // namespace serverbench
