#include "webserver.h"

#include "accountservice.h"
#include "advertlist.h"
#include "configpage.h"
#include "connectiongate.h"
#include "credentials.h"
#include "dealstatservice.h"
#include "filefolder.h"
#include "httproutes.h"
#include "httpsession.h"
#include "lobbyservice.h"
#include "musicfolder.h"
#include "photoservice.h"
#include "publicaddress.h"
#include "recordsservice.h"
#include "requestlog.h"
#include "statservice.h"
#include "storage.h"
#include "workerpool.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdio>
#include <thread>
#include <vector>

namespace server {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// Jobs waiting for a worker: a few seconds of the busiest load, then a refusal.
constexpr std::size_t QueuedJobs = 16384;
// When accept fails for want of descriptors, the next try waits this long.
constexpr std::chrono::milliseconds AcceptPause{50};
constexpr std::chrono::milliseconds StopPoll{10};

Answer plain(const Reply& reply)
{
    return {"-", reply};
}

std::unique_ptr<net::ssl::context> makeTls(const Options& o)
{
    if (o.tlsCertFile.isEmpty()) return nullptr;
    auto tls = std::make_unique<net::ssl::context>(net::ssl::context::tls_server);
    tls->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                     net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 |
                     net::ssl::context::no_tlsv1_1);
    boost::system::error_code ec;
    tls->use_certificate_chain_file(QFile::encodeName(o.tlsCertFile).toStdString(), ec);
    if (!ec)
        tls->use_private_key_file(QFile::encodeName(o.tlsKeyFile).toStdString(), net::ssl::context::pem, ec);
    return ec ? nullptr : std::move(tls);
}

// The network threads: the parsing and the TLS of many connections, never a database wait.
int networkThreads()
{
    return int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u));
}

} // namespace

struct WebServer::Impl
{
    Impl(const Options& o, Storage& storage, bool tablesRunning, int connections)
        : options(o), credentials(storage), account(storage, credentials, o.startBalance, o.ratedGames),
          records(storage, credentials), stat(storage, credentials),
          lobby(storage, credentials,
                {fixedTableHost(o), o.tablePort, tablesRunning,
                 QStringLiteral("Welcome to the club tournament!"), o.seatsPerAddress}),
          dealstat(storage), photos(credentials, QDir(o.dataDir).filePath(QStringLiteral("photos"))),
          gate(o.connectionsPerAddress, connections), context{routes, workers, log, {}, {}, {}},
          workers(o.threads, QueuedJobs), acceptor(io), acceptPause(io)
    {
        for (int i = 0; i < networkThreads(); ++i)
            connectionLoops.push_back(std::make_unique<net::io_context>(1));
        context.limits.request = std::chrono::milliseconds(o.requestSeconds * 1000);
        addRoutes();
    }

    // A form service answers posted forms only, so that no password ever stands in an address.
    void addFormService(const char* path, QList<FormRoute> formRoutes)
    {
        routes.post(path, [formRoutes = std::move(formRoutes)](const HttpRequest& req) {
            const Dispatched d =
                dispatch(formRoutes, {parseForm(req.body), req.remoteAddress, requestHost(req.host)});
            return Answer{d.name, d.reply};
        });
        routes.get(path, [](const HttpRequest&) { return plain({405, "no: post the form", "text/plain"}); });
    }

    void addRoutes()
    {
        addFormService("/account", account.routes());
        addFormService("/records", records.routes());
        addFormService("/stat", stat.routes());
        addFormService("/lobby", lobby.routes());
        addFormService("/dealstat", dealstat.routes());
        addFormService("/photos/", photos.routes());
        // It reads the club's file: on a worker, so that a slow disk never holds a network thread.
        routes.get("/config", [this](const HttpRequest& req) {
            return plain(configPage(configBase(options, tls != nullptr, port, req), options.addressKey,
                                    QDir(options.dataDir).filePath(QStringLiteral("support.txt"))));
        });
        routes.getAtOnce("/get_ip",
                         [](const HttpRequest& req) { return plain(addressEcho(req.remoteAddress)); });
        routes.get("/adverts", [this](const HttpRequest&) {
            return plain(advertList(QDir(options.dataDir).filePath(QStringLiteral("adverts.txt"))));
        });
        routes.get("/news", [this](const HttpRequest&) {
            return plain(newsList(QDir(options.dataDir).filePath(QStringLiteral("news.txt"))));
        });
        routes.getUnder("/addons/", "", [this](const HttpRequest& req) {
            return plain(fileReply(options.addonsDir, addonFileName(QString::fromUtf8(req.name)),
                                   "application/octet-stream"));
        });
        routes.getUnder("/musik/", "", [this](const HttpRequest& req) {
            return plain(musicReply(options.musicDir, QString::fromUtf8(req.name)));
        });
        routes.getUnder("/photos/", ".jpg", [this](const HttpRequest& req) {
            return plain(fileReply(QDir(options.dataDir).filePath(QStringLiteral("photos")),
                                   photoFileName(nickFromPath(req.name)), "image/jpeg"));
        });
    }

    // Each new connection goes to the next connection loop in turn.
    void accept()
    {
        net::io_context& loop = *connectionLoops[nextLoop++ % connectionLoops.size()];
        acceptor.async_accept(loop, [this](boost::system::error_code ec, tcp::socket socket) {
            if (ec == net::error::operation_aborted || !acceptor.is_open()) return;
            if (ec) {
                // Out of descriptors: the connections already open go on; a new one waits.
                acceptPause.expires_after(AcceptPause);
                acceptPause.async_wait([this](boost::system::error_code) { accept(); });
                return;
            }
            boost::system::error_code peerError;
            const auto peer = socket.remote_endpoint(peerError);
            if (!peerError)
                if (auto ticket = gate.admit(peer.address().to_string()))
                    startHttpSession(std::move(socket), std::move(ticket), context, tls.get());
            accept();
        });
    }

    // Once the requests in flight are answered, the network threads end.
    void finishWhenIdle()
    {
        if (context.inFlight == 0) {
            for (auto& loop : connectionLoops)
                loop->stop();
            return io.stop();
        }
        acceptPause.expires_after(StopPoll);
        acceptPause.async_wait([this](boost::system::error_code) { finishWhenIdle(); });
    }

    Options options;
    Credentials credentials;
    AccountService account;
    RecordsService records;
    StatService stat;
    LobbyService lobby;
    DealStatService dealstat;
    PhotoService photos;
    HttpRoutes routes;
    ConnectionGate gate;
    std::unique_ptr<net::ssl::context> tls;
    // Before the workers: a job that ends after the stop still posts its reply into a live loop.
    // One loop per network thread, each connection on one of them for its life: no connection
    // is ever shared between threads, so none needs a lock or a strand.
    std::vector<std::unique_ptr<net::io_context>> connectionLoops;
    std::size_t nextLoop = 0;
    net::io_context io; // the acceptor's
    RequestLog log;
    // The workers end first: no job outlives what it reads.
    HttpContext context;
    WorkerPool workers;
    // Only the thread of serve() runs the acceptor's loop; stop() posts to it.
    tcp::acceptor acceptor;
    net::steady_timer acceptPause;
    int port = -1;
};

WebServer::WebServer(const Options& options, Storage& storage, bool tablesRunning, int connections)
    : m(std::make_unique<Impl>(options, storage, tablesRunning, connections))
{
}

WebServer::~WebServer() = default;

int WebServer::bind()
{
    if (!m->options.tlsCertFile.isEmpty()) {
        m->tls = makeTls(m->options);
        if (!m->tls) {
            std::fprintf(stderr, "bridge-server: cannot read the TLS certificate or its key\n");
            return -1;
        }
    }
    boost::system::error_code ec;
    const auto address = net::ip::make_address(m->options.listenAddress.toStdString(), ec);
    if (ec) return -1;
    const tcp::endpoint endpoint(address, std::uint16_t(m->options.httpPort));
    m->acceptor.open(endpoint.protocol(), ec);
    if (!ec) m->acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) m->acceptor.bind(endpoint, ec);
    // A burst of members connecting at once must not overflow the queue of the listener.
    if (!ec) m->acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) return -1;
    m->port = m->acceptor.local_endpoint().port();
    return m->port;
}

bool WebServer::serve()
{
    if (m->port < 0) return false;
    m->accept();
    std::vector<std::thread> threads;
    for (auto& loop : m->connectionLoops)
        threads.emplace_back([&loop] {
            const auto work = net::make_work_guard(*loop);
            loop->run();
        });
    m->io.run();
    for (std::thread& t : threads)
        t.join();
    return true;
}

void WebServer::stop()
{
    net::post(m->io, [this] {
        m->context.stopping = true;
        boost::system::error_code ignored;
        m->acceptor.close(ignored);
        m->acceptPause.cancel();
        m->finishWhenIdle();
    });
}

} // namespace server
