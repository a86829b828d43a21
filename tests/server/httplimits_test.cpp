// The web server's limits against the real program: bodies and headers beyond their caps are
// refused before they are read, a request has one deadline however slowly it trickles, and one
// address holds only so many connections, while everybody else is still answered.
#include "rawhttp.h"
#include "support/serverprocess.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace servertest;

namespace {

constexpr qint64 HugeBody = 100LL * 1024 * 1024;

QByteArray head(const char* method, const char* path, const QByteArray& framing)
{
    return QByteArray(method) + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
           "Content-Type: application/x-www-form-urlencoded\r\n" + framing + "\r\n";
}

TEST(HttpLimits, BodiesAboveTheLimitAreRefusedForEveryMethodAndFraming)
{
    ServerProcess server;
    struct Case
    {
        const char* method;
        const char* path;
        QByteArray framing;
        QByteArray body; // sent after the head; the rest of a huge body never is
    };
    const QByteArray chunk = QByteArray::number(70 * 1024, 16) + "\r\n" + QByteArray(70 * 1024, '1') + "\r\n";
    const Case cases[] = {
        {"POST", "/account", "Content-Length: " + QByteArray::number(HugeBody) + "\r\n", "nick=a"},
        {"GET", "/get_ip", "Content-Length: " + QByteArray::number(HugeBody) + "\r\n", "x"},
        {"PUT", "/records", "Content-Length: " + QByteArray::number(HugeBody) + "\r\n", "x"},
        {"POST", "/account", "Transfer-Encoding: chunked\r\n", chunk},
        {"GET", "/config", "Transfer-Encoding: chunked\r\n", chunk},
        {"POST", "/account", "Content-Length: 70000\r\nExpect: 100-continue\r\n", ""},
    };
    for (const Case& c : cases) {
        RawHttp client(server.port());
        client.write(head(c.method, c.path, c.framing));
        client.write(c.body);
        const QByteArray reply = client.readUntilClosed();
        EXPECT_EQ(statusOf(reply), 413) << c.method << ' ' << c.framing.constData() << reply.constData();
        EXPECT_TRUE(reply.contains("Connection: close")) << c.method << ' ' << c.framing.constData();
    }
    EXPECT_EQ(server.get("/get_ip").body, "127.0.0.1");
}

TEST(HttpLimits, HeadersAboveTheLimitAndNonsenseAreRefused)
{
    ServerProcess server;
    struct Case
    {
        const char* what;
        QByteArray request;
        int status;
    };
    const Case cases[] = {
        {"a 20 KiB header", "GET /get_ip HTTP/1.1\r\nX-Big: " + QByteArray(20 * 1024, 'a') + "\r\n\r\n", 431},
        {"no request line", "\x01\x02 nonsense\r\n\r\n", 400},
        {"a bad length", "POST /account HTTP/1.1\r\nContent-Length: many\r\n\r\n", 400},
    };
    for (const Case& c : cases) {
        RawHttp client(server.port());
        client.write(c.request);
        EXPECT_EQ(statusOf(client.readUntilClosed()), c.status) << c.what;
    }
}

// A kept connection serves one request after another, each with its own reply.
TEST(HttpLimits, AKeptConnectionAnswersEveryRequestInTurn)
{
    ServerProcess server;
    RawHttp client(server.port());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(client.write("GET /get_ip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
        const QByteArray reply = client.readReply();
        EXPECT_EQ(statusOf(reply), 200) << i;
        EXPECT_TRUE(reply.endsWith("\r\n\r\n127.0.0.1")) << reply.constData();
    }
}

// Headers sent a line at a time, each well within any per-read time-out, still meet the one
// deadline of the request; meanwhile other clients are answered as usual.
TEST(HttpLimits, ATricklingRequestIsCutOffAtItsDeadline)
{
    ServerProcess server({}, {"--request-seconds", "2"});
    RawHttp slow(server.port());
    ASSERT_TRUE(slow.write("POST /account HTTP/1.1\r\n"));
    bool cut = false;
    for (int line = 0; line < 60 && !cut; ++line) {
        QThread::msleep(500);
        cut = !slow.write("X-Line-" + QByteArray::number(line) + ": a\r\n");
        EXPECT_EQ(server.get("/get_ip").body, "127.0.0.1") << line;
    }
    EXPECT_TRUE(cut || slow.closedByServer(1000));
    EXPECT_EQ(statusOf(slow.readUntilClosed(1000)), 0);
}

TEST(HttpLimits, OneAddressHoldsOnlyItsShareOfConnections)
{
    ServerProcess server({}, {"--connections-per-address", "3"});
    std::vector<std::unique_ptr<RawHttp>> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(std::make_unique<RawHttp>(server.port(), "127.0.0.7"));
    RawHttp extra(server.port(), "127.0.0.7");
    EXPECT_TRUE(extra.closedByServer()) << "a fourth connection from the same address";

    // The three held ones still work, and so does another address.
    for (auto& c : held) {
        ASSERT_TRUE(c->write("GET /get_ip HTTP/1.1\r\nHost: x\r\n\r\n"));
        EXPECT_TRUE(c->readReply().endsWith("127.0.0.7"));
    }
    EXPECT_EQ(server.get("/get_ip").body, "127.0.0.1");

    // A place given back is free again.
    held.pop_back();
    QByteArray reply;
    for (int attempt = 0; attempt < 100 && statusOf(reply) != 200; ++attempt) {
        RawHttp again(server.port(), "127.0.0.7");
        again.write("GET /get_ip HTTP/1.1\r\nHost: x\r\n\r\n");
        reply = again.readReply(1000);
    }
    EXPECT_EQ(statusOf(reply), 200);
}

} // namespace

namespace {

// The server under a low descriptor limit that it cannot raise: once its share for web
// connections is taken, new ones are refused, and the open ones still reach the database.
TEST(HttpLimits, ADescriptorShortageRefusesNewConnectionsAndSparesTheOpenOnes)
{
    QTemporaryDir data;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setChildProcessModifier([] {
        const rlimit low{256, 256};
        setrlimit(RLIMIT_NOFILE, &low);
    });
    process.start(BRIDGE_SERVER_BINARY, {"--data", data.path(), "--http-port", "0", "--table-port", "0",
                                         "--threads", "4", "--connections-per-address", "8"});
    QByteArray out;
    int port = 0;
    while (port == 0 && process.waitForReadyRead(60000)) {
        out += process.readAllStandardOutput();
        const auto m = QRegularExpression("listening http=(\\d+)").match(QString::fromLatin1(out));
        if (m.hasMatch()) port = m.captured(1).toInt();
    }
    ASSERT_NE(port, 0) << out.constData();

    std::vector<std::unique_ptr<RawHttp>> clients;
    for (int i = 0; i < 240; ++i)
        clients.push_back(
            std::make_unique<RawHttp>(port, QString("127.0.%1.%2").arg(1 + i / 8).arg(1 + i % 8)));
    int answered = 0;
    int refused = 0;
    for (auto& c : clients) {
        const bool sent = c->write("POST /account HTTP/1.1\r\nHost: x\r\nContent-Length: 8\r\n\r\nlabel1=0");
        const QByteArray reply = sent ? c->readReply(20000) : QByteArray();
        if (statusOf(reply) == 200)
            ++answered;
        else
            ++refused;
    }
    EXPECT_GT(refused, 0) << "more connections than the share";
    EXPECT_GT(answered, 100) << "the share itself, each reaching the database";
    ::kill(pid_t(process.processId()), SIGTERM);
    EXPECT_TRUE(process.waitForFinished(60000));
}

} // namespace
