/*
 * Wraps the HTTP client with settings that stay from one request to the next. clubRequest puts the
 * club's user agent on the client and calls post, which encodes the fields, hands the current
 * agent and time-outs to the HTTP client and sends; the reply bytes then come back as text. The
 * client holds no lock, so one thread at a time may use it.
 */
#include "online/webclient.h"

#include "platform/cp1251.h"
#include "state/servicesettings.h"

#include <algorithm>

namespace online {

QByteArray formBody(const WebFields& fields)
{
    QByteArray out;
    for (const auto& [name, value] : fields) {
        // Names go in as they are, so they must need no encoding: a with the value x&y and an
        // empty b give a=x%26y&b=.
        if (!out.isEmpty()) out += '&';
        out += name + '=' + platform::toCp1251(value).toPercentEncoding();
    }
    return out;
}

struct WebClient::Impl
{
    platform::HttpClient http;
    // The limits without the read cap. The HTTP client is given the capped ones, so setting the
    // read time-out back to 0 restores these in full.
    platform::HttpTimeouts timeouts;
    QByteArray userAgent;
    QByteArray contentType = DefaultContentType;
    int readMs = 0;
    bool certificateRejected = false;

    // The time-outs are read back from the HTTP client, which has replaced values out of range by
    // its defaults.
    explicit Impl(platform::HttpTimeouts t) : http(t), timeouts(http.timeouts()) {}
};

WebClient::WebClient(platform::HttpTimeouts timeouts) : m(std::make_unique<Impl>(timeouts)) {}

WebClient::~WebClient() = default;

void WebClient::setTimeouts(const platform::HttpTimeouts& timeouts)
{
    m->http.setTimeouts(timeouts);
    m->timeouts = m->http.timeouts();
}

void WebClient::setUserAgent(const QByteArray& userAgent)
{
    m->userAgent = userAgent;
}

QByteArray WebClient::userAgent() const
{
    return m->userAgent;
}

void WebClient::setContentType(const QByteArray& contentType)
{
    m->contentType = contentType;
}

QByteArray WebClient::contentType() const
{
    return m->contentType;
}

void WebClient::setReadTimeout(int ms)
{
    m->readMs = std::max(ms, 0);
}

int WebClient::readTimeout() const
{
    return m->readMs;
}

// libcurl has no separate read time-out: the wait for the reply is capped by lowering the total.
platform::HttpTimeouts WebClient::effectiveTimeouts() const
{
    platform::HttpTimeouts t = m->timeouts;
    // With 5000 to connect, 15000 in total and a read time-out of 3000, the total becomes
    // min(15000, 8000) = 8000. A quick connection leaves the unused part of its share to the
    // reply.
    if (m->readMs > 0) t.totalMs = std::min(t.totalMs, t.connectMs + m->readMs);
    return t;
}

platform::HttpResult WebClient::post(const QString& address, WebForm form, const WebFields& fields)
{
    if (form == WebForm::Raw) m->contentType = FormContentType;
    m->http.setUserAgent(m->userAgent);
    m->http.setTimeouts(effectiveTimeouts());
    // The field list always travels as a form, whatever the client's content type says.
    const QByteArray type = form == WebForm::Raw ? m->contentType : QByteArray(FormContentType);
    platform::HttpResult result = m->http.postBody(
        address, formBody(fields), {QByteArray("Accept: ") + Accept, QByteArray("Content-Type: ") + type});
    m->certificateRejected = result.certificateRejected;
    return result;
}

bool WebClient::lastCertificateRejected() const
{
    return m->certificateRejected;
}

platform::HttpResult WebClient::postBytes(const QString& address, const QByteArray& body)
{
    // This agent goes to the HTTP client only; userAgent() keeps its value, and the next post sets
    // that one again.
    m->http.setUserAgent(clubUserAgent());
    m->http.setTimeouts(effectiveTimeouts());
    return m->http.postBody(
        address, body,
        {QByteArray("Accept: ") + Accept, QByteArray("Content-Type: application/octet-stream")});
}

QByteArray clubUserAgent()
{
    return ServiceSettings::UserAgent;
}

std::optional<QString> clubRequest(WebClient& client, const QString& address, WebForm form,
                                   const WebFields& fields)
{
    client.setUserAgent(clubUserAgent());
    const platform::HttpResult result = client.post(address, form, fields);
    if (!result.ok) return std::nullopt;
    return platform::fromCp1251(result.body);
}

WebClient& sharedWebClient()
{
    static WebClient client;
    return client;
}

} // namespace online
