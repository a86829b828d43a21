#pragma once
// A stand-in HTTP server on 127.0.0.1 for tests: it listens on a free port, answers each request
// with what the test's handler returns, and records the requests it saw. A handler may ask it to
// stall: the connection is then held open without a reply until the server stops.
#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace standins {

struct HttpRequest
{
    QByteArray method, path, headers, body;
    QByteArray header(const QByteArray& name) const; // first header of that name, trimmed
};

struct HttpReply
{
    QByteArray raw;     // sent as it stands
    bool stall = false; // send nothing, keep the connection open
    static HttpReply text(int status, const QByteArray& body, const QByteArray& extraHeaders = {});
    static HttpReply garbage(const QByteArray& bytes);
    static HttpReply stalled();
};

class HttpStandIn
{
  public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    explicit HttpStandIn(Handler handler);
    ~HttpStandIn();
    HttpStandIn(const HttpStandIn&) = delete;
    HttpStandIn& operator=(const HttpStandIn&) = delete;

    quint16 port() const { return m_port; }
    QString url(const QString& path = QStringLiteral("/")) const;
    std::vector<HttpRequest> requests() const;

  private:
    void run();
    bool serve(int fd);

    Handler m_handler;
    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<HttpRequest> m_requests;
    std::thread m_thread;
};

} // namespace standins
