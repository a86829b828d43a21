#include "webserver.h"

#include "accountservice.h"
#include "advertlist.h"
#include "configpage.h"
#include "dealstatservice.h"
#include "filefolder.h"
#include "lobbyservice.h"
#include "recordsservice.h"
#include "statservice.h"
#include "storage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <mutex>
#include <sys/socket.h>
#include <thread>

namespace server {
namespace {

constexpr size_t MaxBodyBytes = 64 * 1024;
constexpr time_t TimeoutSeconds = 10;
// A connection kept alive holds a worker while it idles: long enough for the next request of a
// burst (a sign-in and the reads after it), short enough that idle clients do not starve the rest.
constexpr time_t KeepAliveSeconds = 1;
constexpr size_t KeepAliveRequests = 1000;

// What the log line of the request in this worker says: its start and the form that answered.
struct RequestLog
{
    std::chrono::steady_clock::time_point start;
    const char* form = "";
};
thread_local RequestLog requestLog;

std::mutex logMutex;

void writeLogLine(const httplib::Request& req, const httplib::Response& res)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                          requestLog.start)
                        .count();
    const QByteArray time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1();
    // The path only: a query string could carry what a client should never have put there.
    const std::lock_guard lock(logMutex);
    std::fprintf(stderr, "%s %s %s %s %d %lldms\n", time.constData(), req.method.c_str(), req.path.c_str(),
                 requestLog.form, res.status, static_cast<long long>(ms));
}

void send(httplib::Response& res, const Reply& reply)
{
    res.status = reply.status;
    res.set_content(reply.body.constData(), size_t(reply.body.size()), reply.contentType.constData());
}

// HTTPS when the options name a certificate and key, else plain HTTP.
std::unique_ptr<httplib::Server> makeServer(const Options& o)
{
    if (o.tlsCertFile.isEmpty()) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(QFile::encodeName(o.tlsCertFile).constData(),
                                                QFile::encodeName(o.tlsKeyFile).constData());
}

} // namespace

struct WebServer::Impl
{
    Impl(const Options& o, Storage& storage, bool tablesRunning)
        : options(o), account(storage, o.startBalance), records(storage), stat(storage),
          lobby(storage,
                {o.listenAddress == u"0.0.0.0" || o.listenAddress == u"::" ? QStringLiteral("127.0.0.1")
                                                                           : o.listenAddress,
                 o.tablePort, tablesRunning, QStringLiteral("Welcome to the club tournament!")}),
          dealstat(storage), http(makeServer(o))
    {
    }

    // A form service answers posted forms only, so that no password ever stands in an address.
    void addFormService(const char* path, QList<FormRoute> routes)
    {
        http->Post(path, [routes = std::move(routes)](const httplib::Request& req, httplib::Response& res) {
            const Request request{parseForm(QByteArrayView(req.body.data(), qsizetype(req.body.size()))),
                                  QString::fromStdString(req.remote_addr)};
            const Dispatched d = dispatch(routes, request);
            requestLog.form = d.name;
            send(res, d.reply);
        });
        http->Get(path, [](const httplib::Request&, httplib::Response& res) {
            send(res, {405, "no: post the form", "text/plain"});
        });
    }

    void addRoutes()
    {
        addFormService("/account", account.routes());
        addFormService("/records", records.routes());
        addFormService("/stat", stat.routes());
        addFormService("/lobby", lobby.routes());
        addFormService("/dealstat", dealstat.routes());
        http->Get("/config", [this](const httplib::Request& req, httplib::Response& res) {
            const QString scheme =
                options.tlsCertFile.isEmpty() ? QStringLiteral("http") : QStringLiteral("https");
            const QString fallback =
                QStringLiteral("%1://%2:%3").arg(scheme, options.listenAddress).arg(port);
            send(res, configPage(baseAddress(scheme, QByteArray::fromStdString(req.get_header_value("Host")),
                                             fallback),
                                 options.addressKey));
        });
        http->Get("/get_ip", [](const httplib::Request& req, httplib::Response& res) {
            send(res, addressEcho(QString::fromStdString(req.remote_addr)));
        });
        http->Get("/adverts", [this](const httplib::Request&, httplib::Response& res) {
            send(res, advertList(QDir(options.dataDir).filePath(QStringLiteral("adverts.txt"))));
        });
        http->Get("/news", [this](const httplib::Request&, httplib::Response& res) {
            send(res, newsList(QDir(options.dataDir).filePath(QStringLiteral("news.txt"))));
        });
        http->Get(R"(/addons/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            send(res, fileReply(options.addonsDir, addonFileName(QString::fromStdString(req.matches[1])),
                                "application/octet-stream"));
        });
        http->Get(R"(/photos/([^/]+)\.jpg)", [this](const httplib::Request& req, httplib::Response& res) {
            const QString nick = nickFromPath(QByteArray::fromStdString(req.matches[1]));
            send(res, fileReply(QDir(options.dataDir).filePath(QStringLiteral("photos")), photoFileName(nick),
                                "image/jpeg"));
        });
    }

    Options options;
    AccountService account;
    RecordsService records;
    StatService stat;
    LobbyService lobby;
    DealStatService dealstat;
    std::unique_ptr<httplib::Server> http;
    std::atomic<bool> served{false}; // serve() has returned
    int port = -1;
    int listenSocket = -1;
};

WebServer::WebServer(const Options& options, Storage& storage, bool tablesRunning)
    : m(std::make_unique<Impl>(options, storage, tablesRunning))
{
    const int threads = options.threads;
    m->http->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    m->http->set_payload_max_length(MaxBodyBytes);
    m->http->set_read_timeout(TimeoutSeconds);
    m->http->set_write_timeout(TimeoutSeconds);
    m->http->set_keep_alive_timeout(KeepAliveSeconds);
    m->http->set_keep_alive_max_count(KeepAliveRequests);
    m->http->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestLog = {std::chrono::steady_clock::now(), "-"};
        return httplib::Server::HandlerResponse::Unhandled;
    });
    m->http->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) res.set_content(res.status == 413 ? "no: body too large" : "no", "text/plain");
    });
    m->http->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        send(res, {500, "no: internal error", "text/plain"});
    });
    m->http->set_logger(writeLogLine);
    m->http->set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        m->listenSocket = socket;
    });
    m->addRoutes();
}

WebServer::~WebServer() = default;

int WebServer::bind()
{
    if (!m->http->is_valid()) {
        std::fprintf(stderr, "bridge-server: cannot read the TLS certificate or its key\n");
        return -1;
    }
    const std::string host = m->options.listenAddress.toStdString();
    if (m->options.httpPort == 0)
        m->port = m->http->bind_to_any_port(host);
    else
        m->port = m->http->bind_to_port(host, m->options.httpPort) ? m->options.httpPort : -1;
    // The library listens with a backlog of five, built in; a burst of members connecting at once
    // overflowed it, and each refused connection waited a second for its retry. Listening again
    // sets the backlog anew, to the system's maximum.
    if (m->port >= 0) ::listen(m->listenSocket, SOMAXCONN);
    return m->port;
}

bool WebServer::serve()
{
    const bool ok = m->http->listen_after_bind();
    m->served = true;
    return ok;
}

void WebServer::stop()
{
    // The library drops a stop that comes before its listening loop runs (a SIGTERM right after
    // the start): wait for the loop, which starts at once on the bound port, unless serve() is over.
    while (!m->http->is_running() && !m->served)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m->http->stop();
}

} // namespace server
