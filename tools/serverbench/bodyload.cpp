#include "bodyload.h"

#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace serverbench {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using error_code = boost::system::error_code;

constexpr std::size_t Piece = 64 * 1024;

struct Kind
{
    const char* method;
    const char* path;
    bool chunked;
};
const Kind Kinds[] = {
    {"POST", "/account", false}, {"POST", "/account", true}, {"GET", "/get_ip", false},
    {"GET", "/config", true},    {"PUT", "/records", false}, {"PUT", "/records", true},
};

class BodyClient : public std::enable_shared_from_this<BodyClient>
{
  public:
    BodyClient(net::io_context& io, const Kind& kind, std::int64_t bytes, int index, BodyResult& result)
        : m_socket(io), m_kind(kind), m_left(bytes), m_index(index), m_result(result)
    {
    }

    void start(int port)
    {
        error_code ec;
        m_socket.open(tcp::v4(), ec);
        // 127.2.x.y: a source address per few clients, within any per-address cap.
        m_socket.bind({net::ip::address_v4((127u << 24) | (2u << 16) | std::uint32_t(m_index / 8 + 1)), 0},
                      ec);
        m_socket.async_connect({net::ip::address_v4::loopback(), std::uint16_t(port)},
                               [self = shared_from_this()](error_code e) {
                                   if (e) return self->finish(0);
                                   self->begin();
                               });
    }

  private:
    void begin()
    {
        m_out = std::string(m_kind.method) + ' ' + m_kind.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                "Content-Type: application/x-www-form-urlencoded\r\n" +
                (m_kind.chunked ? std::string("Transfer-Encoding: chunked\r\n")
                                : "Content-Length: " + std::to_string(m_left) + "\r\n") +
                "\r\n";
        read();
        write();
    }

    void write()
    {
        if (m_done) return;
        if (m_left > 0) {
            const std::size_t n = std::size_t(std::min<std::int64_t>(m_left, Piece));
            m_left -= std::int64_t(n);
            if (m_kind.chunked) {
                char size[32];
                std::snprintf(size, sizeof size, "%zx\r\n", n);
                m_out += size + std::string(n, '1') + "\r\n";
            } else {
                m_out += std::string(n, '1');
            }
            if (m_left == 0 && m_kind.chunked) m_out += "0\r\n\r\n";
        }
        if (m_out.empty()) return;
        net::async_write(m_socket, net::buffer(m_out),
                         [self = shared_from_this()](error_code e, std::size_t) {
                             self->m_out.clear();
                             if (!e) self->write();
                         });
    }

    void read()
    {
        m_socket.async_read_some(net::buffer(m_in), [self = shared_from_this()](error_code e, std::size_t n) {
            self->m_reply.append(self->m_in.data(), n);
            if (self->m_reply.size() >= 12) return self->finish(std::atoi(self->m_reply.c_str() + 9));
            if (e) return self->finish(0);
            self->read();
        });
    }

    void finish(int status)
    {
        if (m_done) return;
        m_done = true;
        if (status >= 400 && status < 500)
            ++m_result.refused;
        else if (status >= 200 && status < 300)
            ++m_result.accepted;
        else
            ++m_result.cut;
        error_code ignored;
        m_socket.close(ignored);
    }

    tcp::socket m_socket;
    const Kind& m_kind;
    std::int64_t m_left;
    int m_index;
    BodyResult& m_result;
    std::string m_out;
    std::array<char, 4096> m_in{};
    std::string m_reply;
    bool m_done = false;
};

} // namespace

BodyResult runBodies(int port, int perKind, std::int64_t bodyBytes, int seconds)
{
    net::io_context io(1);
    BodyResult result;
    int index = 0;
    for (const Kind& kind : Kinds)
        for (int i = 0; i < perKind; ++i) {
            std::make_shared<BodyClient>(io, kind, bodyBytes, index++, result)->start(port);
            ++result.clients;
        }
    io.run_for(std::chrono::seconds(seconds));
    result.cut = result.clients - result.refused - result.accepted;
    return result;
}

} // namespace serverbench
