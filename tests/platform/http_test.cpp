#include "platform/http.h"

#include <future>
#include <gtest/gtest.h>

#include "standins/http_standin.h"

using namespace platform;
using standins::HttpReply;
using standins::HttpRequest;
using standins::HttpStandIn;

namespace {

// One second to connect and 400 ms in total, so that the stalled case ends quickly.
constexpr HttpTimeouts Short{1000, 400};

TEST(HttpClient, GetReturnsTheBodyOfA200Reply)
{
    HttpStandIn server([](const HttpRequest& r) { return HttpReply::text(200, "hello " + r.path); });
    HttpClient client(Short);
    const HttpResult r = client.get(server.url("/page.php?x=1"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 200);
    // The server echoes the path it was asked for, which shows that the query string is sent along
    // with it.
    EXPECT_EQ(r.body, QByteArray("hello /page.php?x=1"));
    EXPECT_TRUE(r.error.isEmpty());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, QByteArray("GET"));
}

// Every way a request can fail gives a failure value with a reason, never an exception.
TEST(HttpClient, FailuresComeBackAsValues)
{
    struct Case
    {
        const char* name;
        HttpReply reply;
    };
    const Case cases[] = {
        {"not found", HttpReply::text(404, "missing")},
        {"server error", HttpReply::text(500, "")},
        {"garbage", HttpReply::garbage("\x01\x02 this is no HTTP at all\r\n\r\n")},
        {"closed at once", HttpReply::garbage("")},
        {"stalled past the time-out", HttpReply::stalled()},
    };
    for (const Case& c : cases) {
        // Each case gets its own server and client, so a broken connection from one cannot affect
        // the next.
        HttpStandIn server([&](const HttpRequest&) { return c.reply; });
        HttpClient client(Short);
        const HttpResult r = client.get(server.url());
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.error.isEmpty()) << c.name;
    }
}

TEST(HttpClient, ANon2xxStatusKeepsItsStatusAndBody)
{
    HttpStandIn server([](const HttpRequest&) { return HttpReply::text(404, "no such page"); });
    HttpClient client(Short);
    const HttpResult r = client.get(server.url());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 404);
    // The body of an error reply is kept, so a caller can still read the server's message although
    // ok is false.
    EXPECT_EQ(r.body, QByteArray("no such page"));
}

TEST(HttpClient, ARefusedConnectionFails)
{
    // The server lives only inside the inner block. It supplies a port number that was just in use
    // and that nothing listens on once the block ends.
    quint16 closedPort = 0;
    {
        HttpStandIn gone([](const HttpRequest&) { return HttpReply::text(200, ""); });
        closedPort = gone.port();
    }
    HttpClient client(Short);
    const HttpResult r = client.get(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort));
    EXPECT_FALSE(r.ok);
    // Status 0 means that no HTTP reply came at all, unlike the 404 above, which is a failure with
    // a real status.
    EXPECT_EQ(r.status, 0);
}

TEST(HttpClient, OnlyWebAddressesAreFetched)
{
    HttpClient client(Short);
    // The list covers other schemes, an address without a scheme and an empty string. The empty
    // body shows that the local file was not read.
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "127.0.0.1/x", ""}) {
        const HttpResult r = client.get(QString::fromLatin1(url));
        EXPECT_FALSE(r.ok) << url;
        EXPECT_TRUE(r.body.isEmpty()) << url;
    }
}

TEST(HttpClient, FormPostIsFormEncoded)
{
    HttpStandIn server([](const HttpRequest&) { return HttpReply::text(200, "$ok"); });
    HttpClient client(Short);
    // The values are bytes, not text: the city is already in the Windows-1251 code page and each
    // of its bytes is escaped as it stands, so 0xCC becomes %CC.
    const FormFields fields{{"nick", "A&B=C D"}, {"gid", "43"}, {"city", "\xcc\xee\xf1\xea\xe2\xe0"}};
    const HttpResult r = client.postForm(server.url("/acc.php"), fields);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const HttpRequest& req = requests[0];
    EXPECT_EQ(req.method, QByteArray("POST"));
    EXPECT_EQ(req.path, QByteArray("/acc.php"));
    EXPECT_EQ(req.body, QByteArray("nick=A%26B%3DC%20D&gid=43&city=%CC%EE%F1%EA%E2%E0"));
    EXPECT_EQ(req.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
}

TEST(HttpClient, SendsItsUserAgent)
{
    HttpStandIn server([](const HttpRequest&) { return HttpReply::text(200, ""); });
    HttpClient client(Short);
    client.setUserAgent("Bridge test agent");
    client.get(server.url());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].header("User-Agent"), QByteArray("Bridge test agent"));
}

// Cookies set by a reply go back with the same client's next request, and with no other client.
TEST(HttpClient, KeepsCookiesPerClient)
{
    HttpStandIn server([](const HttpRequest& r) {
        if (r.path == "/login") return HttpReply::text(200, "in", "Set-Cookie: session=abc123; Path=/\r\n");
        return HttpReply::text(200, "page");
    });
    HttpClient first(Short);
    HttpClient second(Short);
    ASSERT_TRUE(first.get(server.url("/login")).ok);
    ASSERT_TRUE(first.postForm(server.url("/next"), {{"a", "1"}}).ok);
    ASSERT_TRUE(second.get(server.url("/next")).ok);
    const auto requests = server.requests();
    // The order of the calls gives the indexes: 0 is the login, 1 the first client's form post and
    // 2 the second client's request. The cookie therefore also carries over from a GET to a POST.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].header("Cookie"), QByteArray("session=abc123"));
    EXPECT_TRUE(requests[2].header("Cookie").isEmpty());
}

TEST(HttpClient, AReplyAboveTheSizeCapFails)
{
    HttpStandIn server([](const HttpRequest&) { return HttpReply::text(200, QByteArray(5000, 'x')); });
    HttpClient client(Short);
    client.setMaxBodyBytes(1000);
    const HttpResult r = client.get(server.url());
    EXPECT_FALSE(r.ok);
    // A reply of 5000 bytes against a cap of 1000 gives no body at all, not the first 1000 bytes,
    // so a cut-off reply cannot be taken for a whole one.
    EXPECT_TRUE(r.body.isEmpty());
}

TEST(HttpClient, TimeoutsOutsideTheirBoundsFallBackToTheDefaults)
{
    HttpClient client(HttpTimeouts{0, -5});
    EXPECT_EQ(client.timeouts().connectMs, HttpTimeouts::DefaultConnectMs);
    EXPECT_EQ(client.timeouts().totalMs, HttpTimeouts::DefaultTotalMs);
    // Each time-out is checked separately: the connect time just above the maximum falls back to
    // its default, while the valid 2500 beside it is kept.
    client.setTimeouts(HttpTimeouts{HttpTimeouts::MaxMs + 1, 2500});
    EXPECT_EQ(client.timeouts().connectMs, HttpTimeouts::DefaultConnectMs);
    EXPECT_EQ(client.timeouts().totalMs, 2500);
}

// A stop raised from another thread ends a request waiting on a server that never answers, long
// before its time-out, and every later request under it fails without reaching the server.
TEST(HttpClient, ARaisedStopEndsTheWaitAndEveryLaterRequest)
{
    std::promise<void> arrived;
    HttpStandIn server([&arrived](const HttpRequest&) {
        // A promise can be fulfilled only once, so this handler is good for a single request; a
        // second one reaching it would throw.
        arrived.set_value();
        return HttpReply::stalled();
    });
    RequestStop stop;
    HttpClient client(HttpTimeouts{1000, HttpTimeouts::MaxMs});
    client.setStop(stop);
    // The get call blocks until the request ends, so it runs on its own thread while this one
    // raises the stop.
    std::future<HttpResult> waiting =
        std::async(std::launch::async, [&] { return client.get(server.url()); });
    // Waits until the request has reached the server. Raised sooner, the stop could hit a request
    // that had not started, and the end of a running wait would go untested.
    ASSERT_EQ(arrived.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_FALSE(stop.raised());
    stop.raise();
    // Twenty seconds leave room for a slow machine and are still far below the client's own
    // time-out, so only the stop can end the request in time.
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(20)), std::future_status::ready)
        << "the request still waits for its two-minute time-out";
    const HttpResult stopped = waiting.get();
    EXPECT_FALSE(stopped.ok);
    EXPECT_EQ(stopped.status, 0);
    EXPECT_FALSE(stopped.error.isEmpty());

    const HttpResult later = client.get(server.url(QStringLiteral("/later")));
    EXPECT_FALSE(later.ok);
    // The count is still the one from the first request, so the later one failed before it was
    // sent.
    EXPECT_EQ(server.requests().size(), 1u);
    // Another client, under the process's stop, is not stopped.
    HttpStandIn answering([](const HttpRequest&) { return HttpReply::text(200, "still here"); });
    // No stop is set on this client, so the raised one must not reach it.
    HttpClient other(Short);
    EXPECT_TRUE(other.get(answering.url()).ok);
}

TEST(HttpClient, IsWebAddress)
{
    EXPECT_TRUE(isWebAddress(QStringLiteral("http://127.0.0.1:8043/stat.php")));
    EXPECT_TRUE(isWebAddress(QStringLiteral("HTTPS://example.org/")));
    EXPECT_FALSE(isWebAddress(QStringLiteral("javascript:alert(1)")));
    // An address needs a host as well as the right scheme; the three slashes leave the host empty.
    EXPECT_FALSE(isWebAddress(QStringLiteral("http:///nohost")));
    EXPECT_FALSE(isWebAddress(QStringLiteral("\x01garbage")));
}

} // namespace
