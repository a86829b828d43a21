// bridge-server over HTTPS with a throw-away self-signed certificate made for the test.
#include "shared/scrambler.h"
#include "support/serverprocess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace servertest;

namespace {

// A certificate for 127.0.0.1 and its key, valid for a day.
TlsFiles makeCertificate(const QTemporaryDir& dir)
{
    const TlsFiles files{dir.filePath("cert.pem"), dir.filePath("key.pem")};
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                   "-keyout", files.keyFile, "-out", files.certFile});
    EXPECT_TRUE(openssl.waitForFinished(60000));
    EXPECT_EQ(openssl.exitCode(), 0);
    return files;
}

class TlsServer : public ::testing::Test
{
  protected:
    QTemporaryDir certDir;
    TlsFiles tls = makeCertificate(certDir);
    ServerProcess server{tls};
};

TEST_F(TlsServer, AnswersTheServicesOverHttpsAndNamesHttpsAddresses)
{
    ASSERT_TRUE(server.url("").startsWith("https://"));
    EXPECT_EQ(server.get("/get_ip").body, "127.0.0.1");
    const auto members = server.post("/account", {{"label1", "0"}});
    EXPECT_TRUE(members.ok) << members.error.toStdString();
    EXPECT_TRUE(members.body.startsWith('$'));
    const QString page = QString::fromUtf8(server.get("/config").body);
    EXPECT_TRUE(page.contains("LobbyAddress=" + server.url("/lobby") + "#")) << page.toStdString();
    const QByteArray account = EncodeText(server.url("/account").toLatin1(), 0x5A17);
    EXPECT_TRUE(page.contains("AccPath=" + QString::fromLatin1(account) + "#")) << page.toStdString();
}

TEST_F(TlsServer, IsRefusedByAClientThatDoesNotTrustItsCertificate)
{
    platform::HttpClient systemTrust;
    const auto r = systemTrust.get(server.url("/get_ip"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);

    platform::HttpClient plain;
    QString http = server.url("/get_ip");
    EXPECT_FALSE(plain.get(http.replace("https://", "http://")).ok);
}

TEST(TlsOptions, AServerWithoutACertificateAndItsKeyDoesNotStart)
{
    QTemporaryDir data;
    const QStringList base{"--data", data.path(), "--http-port", "0"};
    struct Case
    {
        const char* what;
        QStringList tls;
        int exitCode;
    };
    const Case cases[] = {
        {"unreadable files",
         {"--tls-cert", data.filePath("none.pem"), "--tls-key", data.filePath("none.key")},
         1},
        {"a certificate without its key", {"--tls-cert", data.filePath("none.pem")}, 2},
        {"a key without its certificate", {"--tls-key", data.filePath("none.key")}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QProcess::execute(BRIDGE_SERVER_BINARY, base + c.tls), c.exitCode) << c.what;
}

} // namespace
