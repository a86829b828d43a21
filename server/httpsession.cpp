/*
 * Carries a connection through a chain of asynchronous steps: wait for the first bytes, read the
 * header and body, dispatch, write the reply, then wait again, drain or shut down. Completion
 * handlers start the next step and hold a shared pointer to the session, so a session with no step
 * pending is destroyed and its socket closes. A route that needs a worker has its answer posted
 * back to the stream's executor, where the session's state is changed. The context is held by
 * reference and must outlive the sessions.
 */
#include "httpsession.h"

#include "httproutes.h"
#include "requestlog.h"
#include "workerpool.h"

#include <QDateTime>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <optional>

namespace server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

// The first read of a request: enough for the headers of every form the game sends.
constexpr std::size_t FirstRead = 4096;
// After a refusal the rest of a body is read and dropped for a moment, so that the client gets
// the reply before the close instead of a reset; never more than this, never longer.
constexpr std::size_t DrainBytes = 1024 * 1024;
// Bounds the whole drain, and the TLS closing handshake as well.
constexpr std::chrono::seconds DrainTime{2};
constexpr std::chrono::seconds WriteTime{10};

// The path only: a query string could carry what a client should never have put there.
std::string logLine(std::string_view method, const QByteArray& path, const char* form, int status,
                    Clock::time_point start)
{
    // The duration comes from the steady clock, so a change of the system time cannot distort it;
    // only the time stamp uses the wall clock.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    const QByteArray time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1();
    std::string line;
    line.reserve(std::size_t(time.size() + path.size()) + 64);
    line.append(time.constData()).append(" ").append(method).append(" ").append(path.constData());
    line.append(" ").append(form).append(" ").append(std::to_string(status)).append(" ");
    line.append(std::to_string(ms)).append("ms\n");
    return line;
}

// The stream type picks plain or TLS at compile time; only the opening, the drain and the close
// differ between the two.
template <class Stream> class Session : public std::enable_shared_from_this<Session<Stream>>
{
  public:
    Session(Stream stream, std::unique_ptr<ConnectionGate::Ticket> ticket, HttpContext& context,
            QString remote)
        : m_stream(std::move(stream)), m_ticket(std::move(ticket)), m_context(context),
          m_remote(std::move(remote))
    {
    }

    void run()
    {
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            // The handshake gets a deadline of its own, as long as a request's. When it fails
            // nothing further is started and the session ends.
            tcpStream().expires_after(m_context.limits.request);
            m_stream.async_handshake(net::ssl::stream_base::server,
                                     [self = this->shared_from_this()](beast::error_code ec) {
                                         if (!ec) self->awaitRequest();
                                     });
        } else {
            awaitRequest();
        }
    }

  private:
    // The time-outs and the socket belong to the lowest layer, so a deadline set here also covers
    // reads and writes made through TLS.
    beast::tcp_stream& tcpStream() { return beast::get_lowest_layer(m_stream); }

    // Between two requests only the idle time-out runs; the request's own deadline starts with
    // its first byte.
    void awaitRequest()
    {
        if (m_context.stopping) return shutdown();
        // A client may send its next request before it has the last reply. Those bytes are already
        // in the buffer, and waiting on the socket for more could idle out a request that has
        // fully arrived.
        if (m_buffer.size() > 0) return readHeader();
        tcpStream().expires_after(m_context.limits.idle);
        m_stream.async_read_some(m_buffer.prepare(FirstRead),
                                 [self = this->shared_from_this()](beast::error_code ec, std::size_t n) {
                                     if (ec) return;
                                     self->m_buffer.commit(n);
                                     self->readHeader();
                                 });
    }

    void readHeader()
    {
        // Taken once the first bytes are here, so the logged time leaves out the idle wait.
        m_start = Clock::now();
        // A parser reads one message only, so each request on a kept connection gets a new one,
        // with its limits set again.
        m_parser.emplace();
        limitParser(*m_parser, m_context.limits);
        tcpStream().expires_after(m_context.limits.request);
        http::async_read_header(
            m_stream, m_buffer, *m_parser,
            [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
    }

    void onHeader(beast::error_code ec)
    {
        if (ec) return refuseFor(ec);
        auto& req = m_parser->get();
        // For the log line, also of a request whose body is then refused.
        m_method = std::string(req.method_string());
        m_path = targetPath({req.target().data(), req.target().size()});
        // A request without a body is complete with its header.
        if (m_parser->is_done()) return dispatch();
        if (beast::iequals(req[http::field::expect], "100-continue")) {
            // The client holds its body back until it sees this interim reply. The handler
            // captures the message because it must live until the write has ended.
            auto cont =
                std::make_shared<http::response<http::empty_body>>(http::status::continue_, req.version());
            return http::async_write(
                m_stream, *cont, [self = this->shared_from_this(), cont](beast::error_code e, std::size_t) {
                    if (!e) self->readBody();
                });
        }
        readBody();
    }

    // The deadline set before the header still runs.
    void readBody()
    {
        http::async_read(m_stream, m_buffer, *m_parser,
                         [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                             if (ec) return self->refuseFor(ec);
                             self->dispatch();
                         });
    }

    void refuseFor(beast::error_code ec)
    {
        if (ec == http::error::header_limit) return refuse(431, "no: header too large");
        if (ec == http::error::body_limit) return refuse(413, "no: body too large");
        // A closed, reset or timed-out connection has no one to answer.
        if (ec.category() != http::make_error_code(http::error::bad_target).category() ||
            ec == http::error::end_of_stream || ec == http::error::partial_message)
            return;
        refuse(400, "no: not a request");
    }

    void refuse(int status, const char* text) { write({"-", {status, text, "text/plain"}}, true, false); }

    void dispatch()
    {
        auto& req = m_parser->get();
        // The request is a copy, so a worker can read it without touching the parser or the
        // buffer.
        HttpRequest request = requestOf(req, m_remote);
        m_keepAlive = req.keep_alive();
        // Counted until its reply is written, so that a stop waits for it.
        ++m_context.inFlight;
        // A path no route takes is answered here too, on the network thread.
        if (m_context.routes.atOnce(request))
            return write(m_context.routes.answer(std::move(request)), false, true);
        const bool queued =
            m_context.workers.submit([self = this->shared_from_this(), request = std::move(request)] {
                Answer answer = self->m_context.routes.answer(request);
                // Back to the connection's executor before writing: the stream and the members
                // that write changes must not be used from a worker thread.
                net::post(self->m_stream.get_executor(), [self, answer = std::move(answer)]() mutable {
                    self->write(std::move(answer), false, true);
                });
            });
        // The request was already counted, so this refusal passes counted as true and its write
        // takes the count down again.
        if (!queued) write({"-", {503, "no: busy", "text/plain"}}, true, true);
    }

    // counted: the request is one of those in flight, which its written reply ends.
    void write(Answer answer, bool refused, bool counted)
    {
        // During a stop no connection is kept, so the reply tells the client that it closes.
        if (m_context.stopping) m_keepAlive = false;
        const bool close = refused || !m_keepAlive;
        // Logged before the write, so the time covers reading and answering but not sending. The
        // method is empty when the header itself could not be read, and a dash stands in for it.
        m_context.log.add(logLine(m_method.empty() ? std::string_view("-") : std::string_view(m_method),
                                  m_path, answer.form, answer.reply.status, m_start));
        // Drops the headers and body of the previous reply on a kept connection. The response is a
        // member because it must stay alive until the asynchronous write ends.
        m_response = {};
        m_response.result(unsigned(answer.reply.status));
        m_response.version(11);
        m_response.set(http::field::content_type,
                       beast::string_view(answer.reply.contentType.constData(),
                                          std::size_t(answer.reply.contentType.size())));
        m_response.body().assign(answer.reply.body.constData(), std::size_t(answer.reply.body.size()));
        m_response.keep_alive(!close);
        // Sets the content length from the body, so it has to follow the assignment of the body.
        m_response.prepare_payload();
        // Replaces the request's deadline: the reply gets its full time however long the handler
        // took.
        tcpStream().expires_after(WriteTime);
        http::async_write(
            m_stream, m_response,
            [self = this->shared_from_this(), close, refused, counted](beast::error_code ec, std::size_t) {
                // Comes before the error check, so that a failed write also ends the request;
                // otherwise a stop would wait for it in vain.
                if (counted) --self->m_context.inFlight;
                if (ec) return;
                if (refused) return self->drain();
                if (close) return self->shutdown();
                // Cleared so that a next request whose header cannot be read is not logged under
                // this one's method and path.
                self->m_method.clear();
                self->m_path.clear();
                self->awaitRequest();
            });
    }

    // A refused request's body may still be on its way: read a bounded amount of it, then close.
    void drain()
    {
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            return shutdown();
        } else {
            beast::error_code ignored;
            // Closes the sending side only: the client sees the end of the reply while its
            // remaining body can still be read.
            tcpStream().socket().shutdown(tcp::socket::shutdown_send, ignored);
            // Set once for all the reads that follow; drainSome does not renew it, so a slow
            // sender cannot stretch the time.
            tcpStream().expires_after(DrainTime);
            drainSome();
        }
    }

    void drainSome()
    {
        m_buffer.clear();
        m_stream.async_read_some(m_buffer.prepare(FirstRead),
                                 [self = this->shared_from_this()](beast::error_code ec, std::size_t n) {
                                     self->m_drained += n;
                                     // A read brings at most 4096 bytes, so a client that fills
                                     // each one is cut off after 256 reads, at exactly 1 MiB.
                                     if (!ec && self->m_drained < DrainBytes) self->drainSome();
                                 });
    }

    void shutdown()
    {
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            tcpStream().expires_after(DrainTime);
            // The empty handler still matters: it keeps the session alive until the closing
            // handshake ends or times out.
            m_stream.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
        } else {
            beast::error_code ignored;
            // Ends the sending side; the socket itself closes when the last handler lets go of the
            // session.
            tcpStream().socket().shutdown(tcp::socket::shutdown_send, ignored);
        }
    }

    Stream m_stream;
    // Held as long as the session lives and released with it, on whichever path the connection
    // ends.
    std::unique_ptr<ConnectionGate::Ticket> m_ticket;
    HttpContext& m_context;
    QString m_remote;
    // Kept across requests, since a read may take in bytes of the next one.
    beast::flat_buffer m_buffer;
    std::optional<RequestParser> m_parser;
    http::response<http::string_body> m_response;
    Clock::time_point m_start = Clock::now();
    std::string m_method;
    QByteArray m_path;
    bool m_keepAlive = false;
    // Needs no reset, since a drained connection takes no further request.
    std::size_t m_drained = 0;
};

} // namespace

void startHttpSession(tcp::socket socket, std::unique_ptr<ConnectionGate::Ticket> ticket,
                      HttpContext& context, net::ssl::context* tls)
{
    beast::error_code ec;
    const auto peer = socket.remote_endpoint(ec);
    // A client that is already gone has no address; returning here drops the socket and the
    // ticket.
    if (ec) return;
    socket.set_option(tcp::no_delay(true), ec);
    const QString remote = QString::fromStdString(peer.address().to_string());
    if (tls) {
        // The session must be owned by a shared pointer before run, which calls shared_from_this;
        // after that the pending step keeps it alive.
        std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(
            beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(socket)), *tls),
            std::move(ticket), context, remote)
            ->run();
    } else {
        std::make_shared<Session<beast::tcp_stream>>(beast::tcp_stream(std::move(socket)), std::move(ticket),
                                                     context, remote)
            ->run();
    }
}

} // namespace server
