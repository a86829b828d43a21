#pragma once
// The one web client of a main window that every club operation posts through. What an
// operation sets on it (user agent, content type, read time-out) stays for every later request,
// and every request keeps a connect and a total time-out.
#include "platform/http.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>

namespace online {

// name=value pairs in the order an operation lists them; values are program text.
using WebFields = QList<QPair<QByteArray, QString>>;

// RAW: the operation builds the body itself and sets the form content type on the client;
// LIST: the client sends the fields as an ordinary form.
enum class WebForm { Raw, List };

// The body both forms send: name=value pairs joined by '&', each value's code page 1251 bytes
// percent-encoded, so that '&', '=' or '%' in a value cannot break the request.
QByteArray formBody(const WebFields& fields);

class WebClient
{
  public:
    static constexpr const char* FormContentType = "application/x-www-form-urlencoded";
    static constexpr const char* DefaultContentType = "text/html";
    static constexpr const char* Accept = "text/html, */*";
    // The read time-out that the records, statistics and lobby reads set before their request.
    static constexpr int ShortReadMs = 3000;

    explicit WebClient(platform::HttpTimeouts timeouts = {});
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The connect and total time-outs of every later request.
    void setTimeouts(const platform::HttpTimeouts& timeouts);
    void setUserAgent(const QByteArray& userAgent);
    QByteArray userAgent() const;
    void setContentType(const QByteArray& contentType);
    QByteArray contentType() const;
    // Caps the wait for the reply after connecting; 0 leaves only the total time-out.
    void setReadTimeout(int ms);
    int readTimeout() const;
    // The connect and total time-outs a request is sent with now.
    platform::HttpTimeouts effectiveTimeouts() const;

    // Sets the shared user agent (and for RAW the form content type), then posts.
    platform::HttpResult post(const QString& address, WebForm form, const WebFields& fields);
    // Posts a body of plain bytes (application/octet-stream) with the club's user agent; the
    // client's content type stays as it is.
    platform::HttpResult postBytes(const QString& address, const QByteArray& body);
    // The last request found the club's https certificate untrusted, so that a failed operation
    // can say so instead of blaming the member's input.
    bool lastCertificateRejected() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// The fixed user agent every club request carries.
QByteArray clubUserAgent();
// One club operation's request: the shared user agent on the client, the post, and the reply as
// text (code page 1251); nothing when the request failed, an HTTP error status included.
std::optional<QString> clubRequest(WebClient& client, const QString& address, WebForm form,
                                   const WebFields& fields);

// The main window's client, a process-wide resource: created on first use with the built-in
// time-outs, until the main window sets it up with those of its service settings.
WebClient& sharedWebClient();

} // namespace online
