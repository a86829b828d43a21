// bridge-server over HTTPS with a throw-away self-signed certificate made for the test.
#include "platform/scrambler.h"
#include "support/serverprocess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace servertest;

namespace {

// The order of the members matters: the folder must exist before the certificate is written into
// it, and the certificate before the server starts with it. Destruction runs in reverse, so the
// server goes before its files do.
class TlsServer : public ::testing::Test
{
  protected:
    QTemporaryDir certDir;
    TlsFiles tls = makeTestCertificate(certDir.path());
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
    // The page carries the account address in EncodeText form, unlike the lobby address, so the
    // expected value is encoded with the same key before comparing.
    const QByteArray account = EncodeText(server.url("/account").toLatin1(), 0x5A17);
    EXPECT_TRUE(page.contains("AccPath=" + QString::fromLatin1(account) + "#")) << page.toStdString();
}

TEST_F(TlsServer, IsRefusedByAClientThatDoesNotTrustItsCertificate)
{
    platform::HttpClient systemTrust;
    const auto r = systemTrust.get(server.url("/get_ip"));
    EXPECT_FALSE(r.ok);
    // Status 0 shows that the handshake failed before any HTTP reply, rather than the server
    // answering with an error.
    EXPECT_EQ(r.status, 0);

    platform::HttpClient plain;
    QString http = server.url("/get_ip");
    EXPECT_FALSE(plain.get(http.replace("https://", "http://")).ok);
}

// Half a pair of options exits with 2, a complete pair whose files cannot be read with 1.
// QProcess::execute() waits for the program to end and gives a negative value when it cannot be
// started or crashes, so neither passes for a refusal.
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

// A club's own authority is trusted through the program's setting ($BRIDGE_CA_FILE at start) by
// every client made after it; without it the certificate is refused and said to be untrusted,
// which no other failure is.
TEST_F(TlsServer, TheClubsOwnAuthorityIsTrustedFromTheSetting)
{
    // The default is shared by the whole test process, so it is saved here and put back at the
    // end. The checks in between are EXPECTs, which do not leave the test early and skip that.
    const QString before = platform::defaultCaFile();
    platform::setDefaultCaFile(tls.certFile);
    platform::HttpClient trusting;
    const auto trusted = trusting.get(server.url("/get_ip"));
    EXPECT_TRUE(trusted.ok) << trusted.error.toStdString();
    EXPECT_FALSE(trusted.certificateRejected);

    platform::setDefaultCaFile({});
    platform::HttpClient untrusting;
    const auto refused = untrusting.get(server.url("/get_ip"));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.certificateRejected) << refused.error.toStdString();
    QString http = server.url("/get_ip");
    // Plain HTTP to the TLS port fails too, but no certificate was judged, so the flag must stay
    // false.
    const auto plain = untrusting.get(http.replace("https://", "http://"));
    EXPECT_FALSE(plain.ok);
    EXPECT_FALSE(plain.certificateRejected);
    platform::setDefaultCaFile(before);
}

} // namespace
