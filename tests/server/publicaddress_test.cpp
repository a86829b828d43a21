// What the server tells members about where it is, against the real program: the lobby's table
// host and the configuration page's addresses come from the club's public address or from the
// address the request came to, never from a wildcard listen address; the page names https when
// the member came over https through a trusted TLS-ending front, and only then.
#include "rawhttp.h"
#include "support/serverprocess.h"

#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace servertest;

namespace {

constexpr int WaitMs = 30000;

QByteArray get(int port, const QByteArray& path, const QString& from, const QByteArray& extraHeaders = {})
{
    RawHttp http(port, from);
    http.write("GET " + path + " HTTP/1.1\r\nHost: " + from.toLatin1() + ':' + QByteArray::number(port) +
               "\r\n" + extraHeaders + "Connection: close\r\n\r\n");
    return http.readUntilClosed();
}

// The host and port of the first table row of the lobby, asked from that local address.
QString tableRow(int port, const QString& from)
{
    RawHttp http(port, from);
    const QByteArray form = "readtable410=43&gid=43";
    http.write("POST /lobby HTTP/1.1\r\nHost: " + from.toLatin1() + ':' + QByteArray::number(port) +
               "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
               QByteArray::number(form.size()) + "\r\nConnection: close\r\n\r\n" + form);
    const QByteArray reply = http.readUntilClosed();
    const qsizetype at = reply.indexOf("$10 ");
    return at < 0 ? QString::fromLatin1(reply) : QString::fromLatin1(reply.mid(at + 4)).section(u' ', 0, 1);
}

// Every service address the page names, scrambled ones left out.
QStringList pageAddresses(const QByteArray& reply)
{
    QStringList addresses;
    static const QRegularExpression address(QStringLiteral("=(\\w+://[^#]*)#"));
    for (auto m = address.globalMatch(QString::fromUtf8(reply)); m.hasNext();)
        addresses << m.next().captured(1);
    return addresses;
}

TEST(PublicAddress, AWildcardListenerNamesTheAddressTheRequestCameTo)
{
    ServerProcess server({}, {"--listen", "0.0.0.0"});
    for (const QString from : {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")}) {
        EXPECT_EQ(tableRow(server.port(), from), from + u' ' + QString::number(server.tableBase() + 10));
        const QStringList addresses = pageAddresses(get(server.port(), "/config", from));
        ASSERT_FALSE(addresses.isEmpty());
        for (const QString& a : addresses)
            EXPECT_TRUE(a.startsWith(QStringLiteral("http://%1:%2/").arg(from).arg(server.port())))
                << a.toStdString();
    }
}

TEST(PublicAddress, ThePublicUrlIsWhatMembersAreTold)
{
    ServerProcess server({}, {"--listen", "0.0.0.0", "--public-url", "https://club.example:8443/"});
    EXPECT_EQ(tableRow(server.port(), "127.0.0.2"),
              "club.example " + QString::number(server.tableBase() + 10));
    const QStringList addresses = pageAddresses(get(server.port(), "/config", "127.0.0.2"));
    ASSERT_FALSE(addresses.isEmpty());
    for (const QString& a : addresses)
        EXPECT_TRUE(a.startsWith("https://club.example:8443/")) << a.toStdString();
}

// A lobby without tables of its own names the table server of another process, or says the
// tables are off.
TEST(PublicAddress, ALobbyNamesTheTableServerItIsGiven)
{
    ServerProcess elsewhere({}, {"--tables", "off", "--tables-at", "tables.example:9100"});
    EXPECT_EQ(elsewhere.tableBase(), 0) << "no tables in this process";
    EXPECT_EQ(tableRow(elsewhere.port(), "127.0.0.1"), "tables.example 9110");
    EXPECT_TRUE(elsewhere.post("/lobby", {{"readserverinfo", "0"}}).body.startsWith("$Y"));
    ServerProcess none({}, {"--tables", "off"});
    EXPECT_TRUE(none.post("/lobby", {{"readserverinfo", "0"}}).body.startsWith("$X"));
}

// A TLS-ending front for the test: each connection's request gets X-Forwarded-Proto and goes to
// the server in plain text; the reply comes back over TLS.
class TlsFront
{
  public:
    TlsFront(const TlsFiles& tls, int backend) : m_backend(backend)
    {
        QFile cert(tls.certFile), key(tls.keyFile);
        EXPECT_TRUE(cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(QSslCertificate(cert.readAll()));
        config.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
        m_server.setSslConfiguration(config);
        QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, [this] { relay(); });
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
    }
    int port() const { return m_server.serverPort(); }

  private:
    void relay()
    {
        while (auto* member = static_cast<QSslSocket*>(m_server.nextPendingConnection())) {
            auto* server = new QTcpSocket(member);
            QObject::connect(member, &QSslSocket::readyRead, member, [member, server, this] {
                QByteArray bytes = member->readAll();
                bytes.replace("\r\n\r\n", "\r\nX-Forwarded-Proto: https\r\n\r\n");
                if (server->state() == QAbstractSocket::UnconnectedState)
                    server->connectToHost(QHostAddress::LocalHost, quint16(m_backend));
                server->write(bytes);
            });
            QObject::connect(server, &QTcpSocket::readyRead, member,
                             [member, server] { member->write(server->readAll()); });
            QObject::connect(server, &QTcpSocket::disconnected, member,
                             [member] { member->disconnectFromHost(); });
        }
    }

    QSslServer m_server;
    int m_backend;
};

TEST(PublicAddress, BehindATrustedTlsFrontThePageNamesHttps)
{
    QTemporaryDir dir;
    const TlsFiles tls = makeTestCertificate(dir.path());
    ServerProcess server({}, {"--trusted-proxy", "127.0.0.1"});
    TlsFront front(tls, server.port());
    platform::HttpClient member;
    member.setCaFile(tls.certFile);
    platform::HttpResult page;
    std::thread fetch(
        [&] { page = member.get(QStringLiteral("https://127.0.0.1:%1/config").arg(front.port())); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.status != 0 || !page.error.isEmpty(); }, WaitMs));
    fetch.join();
    ASSERT_TRUE(page.ok) << page.error.toStdString();
    const QStringList addresses = pageAddresses(page.body);
    ASSERT_FALSE(addresses.isEmpty());
    for (const QString& a : addresses)
        EXPECT_TRUE(a.startsWith(QStringLiteral("https://127.0.0.1:%1/").arg(front.port())))
            << a.toStdString();
}

// The header from anyone but the trusted front changes nothing.
TEST(PublicAddress, AForwardedProtoFromAnUntrustedAddressIsIgnored)
{
    ServerProcess server({}, {"--trusted-proxy", "127.0.0.3", "--listen", "0.0.0.0"});
    const QByteArray said = "X-Forwarded-Proto: https\r\n";
    for (const QString& a : pageAddresses(get(server.port(), "/config", "127.0.0.1", said)))
        EXPECT_TRUE(a.startsWith("http://")) << a.toStdString();
    for (const QString& a : pageAddresses(get(server.port(), "/config", "127.0.0.3", said)))
        EXPECT_TRUE(a.startsWith("https://")) << a.toStdString();
}

} // namespace
