#pragma once
// The blocking HTTP client every web operation of the game goes through. Each request has a
// connect time-out and a total time-out; a failure of any kind comes back as a value, never as
// an exception. Only http and https addresses are fetched, and redirects are not followed.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace platform {

// Time-outs in milliseconds and the largest reply body taken. Values outside the bounds below
// are replaced by the defaults, so that no request can wait forever.
struct HttpTimeouts
{
    static constexpr int DefaultConnectMs = 5000;
    static constexpr int DefaultTotalMs = 15000;
    static constexpr int MaxMs = 120000;
    int connectMs = DefaultConnectMs;
    int totalMs = DefaultTotalMs;
};

struct HttpResult
{
    bool ok = false; // the request went through and the status was 2xx
    int status = 0;  // the HTTP status, 0 when no reply came
    QByteArray body; // the reply body, also for a non-2xx status
    QString error;   // what went wrong, for the log; empty when ok
    // An https peer whose certificate no trusted authority vouches for: no request was sent.
    bool certificateRejected = false;
};

// name=value pairs of a form; the client form-encodes them.
using FormFields = QList<QPair<QByteArray, QByteArray>>;

// True for an absolute http:// or https:// address with a host.
bool isWebAddress(const QString& url);
// The fields as an application/x-www-form-urlencoded body.
QByteArray formEncode(const FormFields& fields);

// The PEM file of the certificate authorities every new client trusts in place of the system's
// (a club's own authority); empty for the system's. Starts as $BRIDGE_CA_FILE.
void setDefaultCaFile(const QString& pemFile);
QString defaultCaFile();

// Ends requests from outside their thread: raising it ends at once every request made under it
// that is waiting now, and every later one fails at once. A closing program raises the process's
// own, so that no worker outlives the window waiting on a server that never answers.
class RequestStop
{
  public:
    RequestStop();
    ~RequestStop();
    RequestStop(const RequestStop&) = delete;
    RequestStop& operator=(const RequestStop&) = delete;

    void raise();
    bool raised() const;

  private:
    friend class HttpClient;
    struct Impl;
    std::unique_ptr<Impl> m;
};

// The stop every new client obeys, raised when the program closes.
RequestStop& processRequestStop();

// One client keeps its own cookies between its requests. Not for use from two threads at once.
class HttpClient
{
  public:
    static constexpr qint64 DefaultMaxBodyBytes = 16 * 1024 * 1024;

    explicit HttpClient(HttpTimeouts timeouts = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setTimeouts(HttpTimeouts timeouts);
    HttpTimeouts timeouts() const;
    void setUserAgent(const QByteArray& userAgent);
    void setMaxBodyBytes(qint64 bytes);
    // https peers are always verified: against the certificate authorities of this PEM file (a
    // club's own authority, a test's throw-away one) in place of the system's; empty: the system's.
    // A new client starts with defaultCaFile().
    void setCaFile(const QString& pemFile);
    // The stop this client's requests obey in place of processRequestStop(); it must outlive them.
    void setStop(RequestStop& stop);

    HttpResult get(const QString& url);
    HttpResult postForm(const QString& url, const FormFields& fields);
    // Posts a body built by the caller with extra header lines ("Name: value").
    HttpResult postBody(const QString& url, const QByteArray& body, const QList<QByteArray>& headers);

  private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace platform
