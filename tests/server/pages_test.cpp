#include "platform/scrambler.h"
#include "rawhttp.h"
#include "support/serverprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <list>
#include <sys/stat.h>
#include <unistd.h>

using namespace servertest;

namespace {

TEST(ServerPages, ConfigurationNamesThisServersServices)
{
    ServerProcess server;
    const QString base = server.url("");
    const QString page = QString::fromUtf8(server.get("/config").body);
    // The addresses the game keeps scrambled come scrambled, under the game's default key.
    const auto scrambled = [&base](const char* path) {
        return QString::fromLatin1(EncodeText((base + QLatin1String(path)).toLatin1(), 0x5A17));
    };
    for (const QString& line :
         {"AccPath=" + scrambled("/account") + "#", "StatPath=" + scrambled("/stat") + "#",
          "WTGamesPath=" + scrambled("/records") + "#", "WTGamesPatt=" + scrambled("/records") + "#",
          "LobbyAddress=" + base + "/lobby#", "PhotoBaseAddress=" + base + "/photos/#"})
        EXPECT_TRUE(page.contains(line)) << line.toStdString();
    EXPECT_FALSE(page.contains("WTGamesPause"));
    EXPECT_EQ(server.get("/get_ip").body, "127.0.0.1");
}

// The page reads the club's file on a worker: while that read waits (here on a pipe that nothing
// has written yet), every network thread still answers.
TEST(ServerPages, ConfigurationReadWaitsOnAWorkerNotOnANetworkThread)
{
    ServerProcess server;
    const QByteArray pipe = QFile::encodeName(QDir(server.dataDir()).filePath("support.txt"));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    RawHttp config(server.port());
    ASSERT_TRUE(config.write("GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    // A writer's open without waiting succeeds once the server has the pipe open to read.
    int writer = -1;
    for (const QDeadlineTimer opened(20000); writer < 0 && !opened.hasExpired(); QThread::msleep(10))
        writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);

    // Connections go to the network threads in turn: enough of them to reach every thread.
    std::list<RawHttp> echoes;
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(
            echoes.emplace_back(server.port()).write("GET /get_ip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    const QDeadlineTimer answered(10000);
    int i = 0;
    for (RawHttp& echo : echoes)
        EXPECT_EQ(statusOf(echo.readReply(int(std::max<qint64>(1, answered.remainingTime())))), 200) << i++;

    const QByteArray line = "SupportPayPal=club-7\n";
    EXPECT_EQ(::write(writer, line.constData(), std::size_t(line.size())), line.size());
    ::close(writer);
    EXPECT_TRUE(config.readReply().contains("SupportPayPal=club-7#"));
}

TEST(ServerPages, ServesAdvertsAddonsAndPhotosFromTheDataFolder)
{
    ServerProcess server;
    EXPECT_EQ(server.get("/adverts").body, "SecAdv0000=000##\n");
    EXPECT_EQ(server.get("/news").body, "QorNews00000\n");
    server.putFile("adverts.txt", "SecAdv0000=004##");
    server.putFile("news.txt", "<p>QorNews00013 The autumn cup</p>");
    server.putFile("addons/QorCards06A.dll", "pack bytes");
    server.putFile("photos/%C0%ED%ED%E0.jpg", "jpeg of Анна");
    server.putFile("photos/ann.jpg", "jpeg of ann");

    struct Case
    {
        const char* path;
        int status;
        QByteArray body;
    };
    const Case cases[] = {
        {"/adverts", 200, "SecAdv0000=004##"},
        {"/news", 200, "<p>QorNews00013 The autumn cup</p>"},
        {"/addons/QorCards06A.dll", 200, "pack bytes"},
        {"/addons/QorCards06B.dll", 404, "no: no such file"},
        {"/addons/..%2Fphotos%2Fann.jpg", 404, "no"},
        {"/addons/.hidden", 400, "no: not a file name"},
        {"/photos/ann.jpg", 200, "jpeg of ann"},
        {"/photos/%D0%90%D0%BD%D0%BD%D0%B0.jpg", 200, QByteArray("jpeg of Анна")}, // UTF-8 in the address
        {"/photos/%C0%ED%ED%E0.jpg", 200, QByteArray("jpeg of Анна")},             // code page 1251
        {"/photos/bob.jpg", 404, "no: no such file"},
    };
    for (const Case& c : cases) {
        const auto r = server.get(c.path);
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
    }
}

// Every form path refuses what it does not know, a form in an address, and a body above 64 KiB.
TEST(ServerPages, FormServicesRefuseWhatTheyCannotRead)
{
    ServerProcess server;
    for (const char* path : {"/account", "/records", "/stat", "/lobby", "/dealstat"}) {
        const auto unknown = server.post(path, {{"\x01%%", QString::fromLatin1("\xff\xfe")}, {"", "="}});
        EXPECT_EQ(unknown.status, 400) << path;
        EXPECT_EQ(unknown.body, "no: this service knows no such request") << path;
        EXPECT_EQ(server.get(QString(path) + "?nick=ann&pw=secret&label0=0").status, 405) << path;
        EXPECT_EQ(server.post(path, {{"gid", QString(70 * 1024, u'1')}}).status, 413) << path;
    }
    EXPECT_EQ(server.get("/nothing").status, 404);
}

} // namespace
