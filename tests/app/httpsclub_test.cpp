// The real program at a club reached over https whose configuration page names plain http
// addresses: the program keeps its https addresses, so a listener at the plain ones never hears
// a byte, over two starts (the second one from the settings that the first one saved).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/scrambler.h"
#include "standins/http_standin.h"
#include "support/programprocess.h"
#include "support/serverprocess.h"

namespace {

using programtest::WaitMs;
constexpr quint16 ServiceAddressKey = 0x5A17;

// openssl's own server in its -WWW mode: the files of a folder over TLS, each request logged as
// "FILE:name".
class TlsFileServer
{
  public:
    TlsFileServer(const QString& folder, const servertest::TlsFiles& tls)
    {
        m_process.setWorkingDirectory(folder);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("openssl"), {"s_server", "-accept", "127.0.0.1:0", "-WWW", "-cert",
                                                    tls.certFile, "-key", tls.keyFile});
        QElapsedTimer clock;
        clock.start();
        while (!m_log.contains("ACCEPT") || !m_log.endsWith('\n')) {
            if (clock.elapsed() > WaitMs || !m_process.waitForReadyRead(WaitMs)) return;
            m_log += m_process.readAll();
        }
        m_port = m_log.mid(m_log.lastIndexOf(':') + 1).trimmed().toInt();
    }
    ~TlsFileServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    int port() const { return m_port; }
    QByteArray log()
    {
        m_process.waitForReadyRead(100);
        return m_log += m_process.readAll();
    }

  private:
    QProcess m_process;
    QByteArray m_log;
    int m_port = 0;
};

TEST(HttpsClub, APagesPlainAddressesNeverCarryARequest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const servertest::TlsFiles tls = servertest::makeTestCertificate(dir.path());
    standins::HttpStandIn plain(
        [](const standins::HttpRequest&) { return standins::HttpReply::text(200, "ok"); });
    const auto scrambled = [&plain](const char* path) {
        return EncodeText(plain.url(QString::fromLatin1(path)).toLatin1(), ServiceAddressKey);
    };
    QDir(dir.path()).mkdir(QStringLiteral("site"));
    QFile page(dir.filePath(QStringLiteral("site/config")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("WTGamesPatt=" + scrambled("/records") + "#StatPath=" + scrambled("/stat") +
               "#AccPath=" + scrambled("/account") + "#");
    page.close();
    TlsFileServer club(dir.filePath(QStringLiteral("site")), tls);
    ASSERT_GT(club.port(), 0) << club.log().constData();

    QProcessEnvironment env = programtest::programEnvironment(
        dir.filePath(QStringLiteral("home/bridge")), QStringLiteral("https://127.0.0.1:%1").arg(club.port()));
    env.insert(QStringLiteral("BRIDGE_CA_FILE"), tls.certFile);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        programtest::ProgramProcess program;
        ASSERT_TRUE(program.start(env));
        // The menu stands once the start-up, its requests included, is done.
        EXPECT_EQ(program.command("click Image1"), "clicked Image1");
        EXPECT_EQ(program.command("wait Button6"), "shown Button6");
        EXPECT_EQ(program.command("close"), "closing");
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), 0);
    }
    EXPECT_TRUE(club.log().contains("FILE:config")) << "the page came over TLS: " << club.log().constData();
    EXPECT_EQ(plain.requests().size(), 0u) << plain.requests().front().path.constData();
}

} // namespace
