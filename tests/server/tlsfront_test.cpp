// The configuration page fetched through a TLS-ending front, as a member behind a club's
// balancer fetches it: every address it names is https, so the game never leaves TLS.
#include "support/serverprocess.h"

#include <QFile>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace servertest;

namespace {

constexpr int WaitMs = 30000;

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
    std::atomic<bool> fetched{false};
    std::thread fetch([&] {
        page = member.get(QStringLiteral("https://127.0.0.1:%1/config").arg(front.port()));
        fetched = true;
    });
    // The front relays on this thread's event loop while the member waits on its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fetched.load(); }, WaitMs));
    fetch.join();
    ASSERT_TRUE(page.ok) << page.error.toStdString();
    QStringList addresses;
    static const QRegularExpression address(QStringLiteral("=(\\w+://[^#]*)#"));
    for (auto m = address.globalMatch(QString::fromUtf8(page.body)); m.hasNext();)
        addresses << m.next().captured(1);
    ASSERT_FALSE(addresses.isEmpty());
    for (const QString& a : addresses)
        EXPECT_TRUE(a.startsWith(QStringLiteral("https://127.0.0.1:%1/").arg(front.port())))
            << a.toStdString();
}

} // namespace
