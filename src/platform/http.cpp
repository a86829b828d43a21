/*
 * Runs one blocking request at a time on a libcurl easy handle, driven through a multi handle so
 * that another thread can break the wait. get and the two posts end in perform, which checks the
 * address, sets the options, lets transfer run the exchange and turns the outcome into an
 * HttpResult. writeBody collects the reply in a Sink on perform's stack. While it runs, transfer
 * keeps its multi handle on the list of the RequestStop, where raise finds it. A lock guards that
 * list, but the client itself has none.
 */
#include "platform/http.h"

#include <QFile>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <curl/curl.h>
#include <mutex>
#include <vector>

namespace platform {
namespace {

void initCurlOnce()
{
    // curl_global_init must come before the first handle, and clients may be built on several
    // threads at once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

int bounded(int ms, int fallback)
{
    // 0, -5 and 120001 give the fallback; 1 and 120000 are kept.
    return ms > 0 && ms <= HttpTimeouts::MaxMs ? ms : fallback;
}

// The reply as it grows. The initial limit of 0 would refuse every byte, so perform sets it before
// the transfer.
struct Sink
{
    QByteArray body;
    qint64 limit = 0;
    bool overflow = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // Checked before the append, so the body does not pass the limit: with 10 allowed and 8 held,
    // a piece of 2 fits and one of 3 is refused whole.
    if (sink->body.size() + static_cast<qint64>(n) > sink->limit) {
        sink->overflow = true;
        return 0; // makes curl stop with a write error
    }
    sink->body.append(data, static_cast<qsizetype>(n));
    return n;
}

// Shared by all clients, hence the lock: one thread may change the file while another is building
// a client.
struct CaFileSetting
{
    std::mutex lock;
    QString file = qEnvironmentVariable("BRIDGE_CA_FILE");
};

CaFileSetting& caFileSetting()
{
    static CaFileSetting setting;
    return setting;
}

} // namespace

// The flag, and the transfers waiting under it, each woken when the flag is raised.
struct RequestStop::Impl
{
    std::atomic<bool> raised{false};
    std::mutex lock;
    std::vector<CURLM*> waiting;
};

RequestStop::RequestStop() : m(std::make_unique<Impl>()) {}

RequestStop::~RequestStop() = default;

void RequestStop::raise()
{
    // The flag goes up before the list is walked. A transfer already on the list is woken; one
    // that joins later finds the flag set before its first step. The lock is held through the
    // wake-ups, and transfer needs it to leave the list, so a client cannot destroy its handle
    // meanwhile.
    m->raised = true;
    const std::lock_guard guard(m->lock);
    for (CURLM* multi : m->waiting)
        curl_multi_wakeup(multi);
}

bool RequestStop::raised() const
{
    return m->raised;
}

RequestStop& processRequestStop()
{
    static RequestStop stop;
    return stop;
}

void setDefaultCaFile(const QString& pemFile)
{
    CaFileSetting& setting = caFileSetting();
    const std::lock_guard guard(setting.lock);
    setting.file = pemFile;
}

QString defaultCaFile()
{
    CaFileSetting& setting = caFileSetting();
    const std::lock_guard guard(setting.lock);
    return setting.file;
}

bool isWebAddress(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !u.host().isEmpty();
}

QByteArray formEncode(const FormFields& fields)
{
    QByteArray out;
    for (const auto& [name, value] : fields) {
        if (!out.isEmpty()) out += '&';
        out += name.toPercentEncoding() + '=' + value.toPercentEncoding();
    }
    return out;
}

struct HttpClient::Impl
{
    CURL* curl = nullptr;
    // Drives the one transfer, so that a raised stop can wake the wait for the server.
    CURLM* multi = nullptr;
    RequestStop* stop = &processRequestStop();
    HttpTimeouts timeouts;
    QByteArray userAgent;
    qint64 maxBody = DefaultMaxBodyBytes;

    HttpResult perform(const QString& url, const QByteArray* postBody, const QList<QByteArray>& headers = {});
    // Runs the transfer set up on `curl` to its end, or until the stop is raised (then false).
    bool transfer(CURLcode& code);
};

HttpClient::HttpClient(HttpTimeouts timeouts) : m(std::make_unique<Impl>())
{
    initCurlOnce();
    // Either handle may come back null; perform then reports it as a failed request.
    m->curl = curl_easy_init();
    m->multi = curl_multi_init();
    setTimeouts(timeouts);
    if (m->curl) curl_easy_setopt(m->curl, CURLOPT_COOKIEFILE, ""); // cookies kept in memory, per client
    if (const QString caFile = defaultCaFile(); !caFile.isEmpty()) setCaFile(caFile);
}

HttpClient::~HttpClient()
{
    if (m->multi) curl_multi_cleanup(m->multi);
    if (m->curl) curl_easy_cleanup(m->curl);
}

void HttpClient::setTimeouts(HttpTimeouts timeouts)
{
    m->timeouts.connectMs = bounded(timeouts.connectMs, HttpTimeouts::DefaultConnectMs);
    m->timeouts.totalMs = bounded(timeouts.totalMs, HttpTimeouts::DefaultTotalMs);
}

HttpTimeouts HttpClient::timeouts() const
{
    return m->timeouts;
}

void HttpClient::setUserAgent(const QByteArray& userAgent)
{
    m->userAgent = userAgent;
}

void HttpClient::setMaxBodyBytes(qint64 bytes)
{
    m->maxBody = bytes > 0 ? bytes : DefaultMaxBodyBytes;
}

void HttpClient::setCaFile(const QString& pemFile)
{
    if (!m->curl) return;
    char* systemFile = nullptr;
    // This asks for the path built into libcurl, not the one last set, which is how an empty name
    // brings the system's file back. It may be null, and the option is then cleared.
    curl_easy_getinfo(m->curl, CURLINFO_CAINFO, &systemFile);
    const QByteArray file = pemFile.isEmpty() ? QByteArray(systemFile) : QFile::encodeName(pemFile);
    curl_easy_setopt(m->curl, CURLOPT_CAINFO, file.isEmpty() ? nullptr : file.constData());
}

void HttpClient::setStop(RequestStop& stop)
{
    m->stop = &stop;
}

HttpResult HttpClient::get(const QString& url)
{
    return m->perform(url, nullptr);
}

HttpResult HttpClient::postForm(const QString& url, const FormFields& fields)
{
    const QByteArray body = formEncode(fields);
    return m->perform(url, &body);
}

HttpResult HttpClient::postBody(const QString& url, const QByteArray& body, const QList<QByteArray>& headers)
{
    return m->perform(url, &body, headers);
}

HttpResult HttpClient::Impl::perform(const QString& url, const QByteArray* postBody,
                                     const QList<QByteArray>& headers)
{
    HttpResult result;
    if (!curl || !multi) {
        result.error = QStringLiteral("the HTTP library could not start");
        return result;
    }
    if (!isWebAddress(url)) {
        result.error = QStringLiteral("not a web address");
        return result;
    }
    const QByteArray urlBytes = url.toUtf8();
    Sink sink;
    sink.limit = maxBody;
    char errorText[CURL_ERROR_SIZE] = {};

    // Options that a previous request may have changed are set again on every request.
    curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect therefore ends with its own 3xx status, which counts as an error below.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Without this libcurl may use signals for its time-outs, which does not suit requests on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connectMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.totalMs));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.isEmpty() ? nullptr : userAgent.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    if (postBody) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying the bytes; they stay valid because perform
        // returns only after the transfer. The size is given separately, so zero bytes inside the
        // body are sent too.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
    } else {
        // The handle is reused, so a get after a post has to switch the method back.
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    curl_slist* headerList = nullptr;
    for (const QByteArray& header : headers)
        headerList = curl_slist_append(headerList, header.constData());
    // The list is not copied either and must live until the transfer is over; with no headers it
    // is null.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);

    CURLcode code = CURLE_OK;
    const bool finished = transfer(code);
    // The header list, error buffer and sink end with this call, and the body belongs to the
    // caller, so the handle must not keep pointers to them.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headerList);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, nullptr);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    result.body = std::move(sink.body);
    // The order matters: a stop leaves the code at CURLE_OK, and an overflow also shows up as a
    // write error, so both are tested before the code.
    if (!finished) {
        result.error = QStringLiteral("stopped: the program is closing");
        // The status line may have arrived before the stop, so it is taken back.
        result.status = 0;
        result.body.clear();
    } else if (sink.overflow) {
        result.error = QStringLiteral("the reply is larger than %1 bytes").arg(maxBody);
        result.body.clear();
    } else if (code != CURLE_OK) {
        result.error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
        result.certificateRejected = code == CURLE_PEER_FAILED_VERIFICATION;
    } else if (status < 200 || status > 299) {
        // The body is kept here: a 404 gives ok false, status 404 and the page the server sent.
        result.error = QStringLiteral("HTTP status %1").arg(status);
    } else {
        result.ok = true;
    }
    return result;
}

bool HttpClient::Impl::transfer(CURLcode& code)
{
    RequestStop::Impl& s = *stop->m;
    {
        const std::lock_guard guard(s.lock);
        s.waiting.push_back(multi);
    }
    curl_multi_add_handle(multi, curl);
    bool finished = false;
    // The flag is read after every step and the wake-up is kept until the next poll, so a stop
    // raised at any moment ends the wait at once.
    while (!finished && !s.raised) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            finished = true;
            break;
        }
        int left = 0;
        // The result code of a finished transfer comes only in these messages, not from
        // curl_multi_perform.
        while (const CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
                code = message->data.result;
                finished = true;
            }
        if (!finished && running == 0) {
            code = CURLE_RECV_ERROR; // the transfer ended without saying how
            finished = true;
        }
        // Sleeps until there is network activity, a wake-up or a second has passed, so the loop
        // does not spin.
        if (!finished) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // This also breaks off a transfer that a stop left half done, and frees the easy handle for
    // the next request.
    curl_multi_remove_handle(multi, curl);
    const std::lock_guard guard(s.lock);
    // From here on raise can no longer reach the multi handle, so the client may be destroyed.
    s.waiting.erase(std::find(s.waiting.begin(), s.waiting.end(), multi));
    // Also true when the stop was raised after the result came in; that result still counts.
    return finished;
}

} // namespace platform
