/*
 * Serves handler-made HTTP replies on a loopback port, one connection at a time, from a thread of
 * its own. The constructor listens before it starts run(), which accepts a connection, lets
 * serve() read, record and answer one request, and closes it. The handler therefore runs on the
 * server thread, and m_mutex guards m_requests against readers on other threads. Waits for input
 * watch m_stop, which is how the destructor ends the thread.
 */
#include "standins/http_standin.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace standins {
namespace {

constexpr int PollMs = 50;
constexpr qsizetype MaxRequestBytes = 1 << 20;

// Waits for the descriptor to become readable; false once the server is asked to stop.
bool waitReadable(int fd, const std::atomic<bool>& stop)
{
    while (!stop) {
        pollfd p{fd, POLLIN, 0};
        // The timeout makes the loop look at stop again about every 50 ms. A closed peer also
        // counts as readable; the recv() that follows then reports it.
        const int n = ::poll(&p, 1, PollMs);
        if (n > 0) return true;
        if (n < 0) return false;
    }
    return false;
}

} // namespace

QByteArray HttpRequest::header(const QByteArray& name) const
{
    for (const QByteArray& line : headers.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The first match wins, and trimming also removes the '\r' left by splitting at '\n'.
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

HttpReply HttpReply::text(int status, const QByteArray& body, const QByteArray& extraHeaders)
{
    HttpReply r;
    // extraHeaders goes in as it is, so each line in it must bring its own "\r\n".
    r.raw = "HTTP/1.1 " + QByteArray::number(status) + " Stand-in\r\nContent-Type: text/plain\r\n" +
            extraHeaders + "Content-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
    return r;
}

HttpReply HttpReply::garbage(const QByteArray& bytes)
{
    HttpReply r;
    r.raw = bytes;
    return r;
}

HttpReply HttpReply::stalled()
{
    HttpReply r;
    r.stall = true;
    return r;
}

HttpStandIn::HttpStandIn(Handler handler) : m_handler(std::move(handler))
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname() reads back below for url().
    addr.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_listen, 8);
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { run(); });
}

HttpStandIn::~HttpStandIn()
{
    m_stop = true;
    // Joined before the listening socket is closed, because run() uses that descriptor until it
    // returns.
    m_thread.join();
    ::close(m_listen);
}

QString HttpStandIn::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

std::vector<HttpRequest> HttpStandIn::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void HttpStandIn::run()
{
    while (waitReadable(m_listen, m_stop)) {
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0) continue;
        const bool stall = serve(fd);
        if (stall) {
            // Hold the connection without a word until the client gives up or the test ends.
            char sink[256];
            while (waitReadable(fd, m_stop) && ::recv(fd, sink, sizeof sink, 0) > 0) {
            }
        }
        ::close(fd);
    }
}

// Reads one request and answers it; true when the handler asked to stall.
bool HttpStandIn::serve(int fd)
{
    QByteArray data;
    qsizetype headerEnd = -1;
    qsizetype need = -1;
    HttpRequest req;
    char buf[4096];
    // need stays -1 until the blank line has arrived, possibly over several reads. A request cut
    // short is neither recorded nor answered.
    while (need < 0 || data.size() < need) {
        if (data.size() > MaxRequestBytes || !waitReadable(fd, m_stop)) return false;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, n);
        if (headerEnd < 0 && (headerEnd = data.indexOf("\r\n\r\n")) >= 0) {
            const QByteArray head = data.left(headerEnd);
            const qsizetype firstEnd = head.indexOf("\r\n");
            const QList<QByteArray> requestLine = head.left(firstEnd < 0 ? head.size() : firstEnd).split(' ');
            req.method = requestLine.value(0);
            req.path = requestLine.value(1);
            req.headers = firstEnd < 0 ? QByteArray() : head.mid(firstEnd + 2);
            // With the blank line at 60 and a Content-Length of 5, need is 69. Without that header
            // the conversion gives 0, so the request is complete at the blank line.
            need = headerEnd + 4 + req.header("Content-Length").toLongLong();
        }
    }
    req.body = data.mid(headerEnd + 4);
    {
        std::lock_guard lock(m_mutex);
        // Recorded before the handler runs, so a stalled request shows up in requests() too.
        m_requests.push_back(req);
    }
    const HttpReply reply = m_handler(req);
    if (reply.stall) return true;
    qsizetype sent = 0;
    while (sent < reply.raw.size()) {
        // send() may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone into an error return instead of a SIGPIPE that would end the test program.
        const ssize_t n = ::send(fd, reply.raw.constData() + sent, reply.raw.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += n;
    }
    return false;
}

} // namespace standins
