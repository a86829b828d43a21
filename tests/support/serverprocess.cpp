/*
 * Starts the server binary as a child process, learns its ports from its output and sends it
 * requests through an HTTP client. Each start makes that client and sets the ports anew, and kill
 * and stop drop the client, so requests belong between a start and the next kill or stop. Free
 * functions make a certificate, and names built from a tag of the run and one shared counter.
 */
#include "support/serverprocess.h"

#include "platform/cp1251.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>

namespace servertest {
namespace {

std::atomic<int> counter{0};

// Distinct across runs that share one PostgreSQL: the clock's seconds, the process and a count.
QString runTag()
{
    // Static, so the tag stays the same while the clock moves on. In base 36 the clock's part
    // takes at most four characters and the process's two: 99999 gives 255r and 999 gives rr.
    static const QString tag = QString::number(QDateTime::currentSecsSinceEpoch() % 100000, 36) +
                               QString::number(QCoreApplication::applicationPid() % 1000, 36);
    return tag;
}

} // namespace

ServerProcess::ServerProcess(std::optional<TlsFiles> tls, QStringList extraArguments)
    : m_tls(std::move(tls)), m_extraArguments(std::move(extraArguments))
{
    start();
}

void ServerProcess::start()
{
    m_client = std::make_unique<platform::HttpClient>(platform::HttpTimeouts{5000, 60000});
    QStringList args{"--data",       m_data.path(), "--http-port", "0",
                     "--table-port", "0",           "--listen",    "127.0.0.1"};
    args << m_extraArguments;
    if (m_tls) {
        args << "--tls-cert" << m_tls->certFile << "--tls-key" << m_tls->keyFile;
        m_client->setCaFile(m_tls->certFile);
    }
    const QString database = qEnvironmentVariable("BRIDGE_TEST_DATABASE_URL");
    if (!database.isEmpty()) args << "--database" << database;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(BRIDGE_SERVER_BINARY), args);
    // The server says which port it took once it accepts requests.
    static const QRegularExpression listening(QStringLiteral("listening http=(\\d+) tables=(\\d+)"));
    QByteArray out;
    m_port = 0;
    // Port 0 stands for not known yet. The loop ends with the announced ports, or when a minute
    // passes without output or the process ends, which the check below reports.
    while (m_port == 0 && m_process.waitForReadyRead(60000)) {
        out += m_process.readAllStandardOutput();
        const auto m = listening.match(QString::fromLatin1(out));
        if (m.hasMatch()) {
            m_port = m.captured(1).toInt();
            m_tableBase = m.captured(2).toInt();
        }
    }
    if (m_port == 0) ADD_FAILURE() << "bridge-server did not start: " << out.constData();
}

void ServerProcess::kill()
{
    m_client.reset();
    m_process.kill();
    EXPECT_TRUE(m_process.waitForFinished(60000));
}

void ServerProcess::restart()
{
    if (m_process.state() != QProcess::NotRunning) kill();
    start();
}

ServerProcess::~ServerProcess()
{
    stop();
}

void ServerProcess::stop()
{
    m_client.reset();
    // After a kill nothing is left to end, so the destructor gets through here without the exit
    // checks below.
    if (m_process.state() == QProcess::NotRunning) return;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    EXPECT_TRUE(m_process.waitForFinished(60000));
    // Death by the signal itself counts as a crash exit; to pass, the server has to catch SIGTERM
    // and return 0.
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0);
}

void ServerProcess::putFile(const QString& relativePath, const QByteArray& bytes) const
{
    const QString path = m_data.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QString ServerProcess::url(const QString& path) const
{
    // The path goes in last, so that a percent escape in it, such as %20, is not taken for a place
    // marker.
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? "https" : "http").arg(m_port).arg(path);
}

platform::HttpResult ServerProcess::post(const QString& path, const QList<QPair<QByteArray, QString>>& fields)
{
    platform::FormFields encoded;
    for (const auto& [name, value] : fields)
        encoded.append({name, platform::toCp1251(value)});
    return m_client->postForm(url(path), encoded);
}

platform::HttpResult ServerProcess::get(const QString& path)
{
    return m_client->get(url(path));
}

QList<QPair<QByteArray, QString>> accountForm(const QString& nick, const QString& password)
{
    return {{"nick", nick},        {"pw", password}, {"city", "Oslo"},   {"country1", "Norway"},
            {"country2", "1-035"}, {"sex", "M"},     {"email", "a@b.c"}, {"dater", "00.00.0000"},
            {"R01", "#"},          {"R02", "#"},     {"R03", "#"},       {"R04", "0"},
            {"R05", "0"},          {"R06", "0"}};
}

QByteArray createMember(ServerProcess& server, const QString& nick, const QString& password)
{
    return server.post("/account", accountForm(nick, password)).body;
}

TlsFiles makeTestCertificate(const QString& folder)
{
    const QDir dir(folder);
    const TlsFiles files{dir.filePath("cert.pem"), dir.filePath("key.pem")};
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -nodes the key needs no passphrase. The address also stands in subjectAltName, where
    // clients look for it when they check the host.
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                   "-keyout", files.keyFile, "-out", files.certFile});
    EXPECT_TRUE(openssl.waitForFinished(60000));
    EXPECT_EQ(openssl.exitCode(), 0);
    return files;
}

QString uniqueNick(const char* stem)
{
    // The cut at 12 takes characters from the end, where the counter stands. With a tag of up to
    // six, a stem of four letters leaves two for the counter.
    return (QString::fromLatin1(stem) + runTag() + QString::number(counter++, 36)).left(12);
}

int uniqueGid()
{
    // The clock's part moves up two places to make room for the count: second 12345 with count 7
    // gives 100000 + 1234500 + 7 = 1334607. Results run from 100000 to 10099999.
    return 100000 + int(QDateTime::currentSecsSinceEpoch() % 100000) * 100 + (counter++ % 100);
}

QString uniqueKey()
{
    return QStringLiteral("k") + runTag() + QString::number(counter++, 36);
}

} // namespace servertest
