#include "shared/scrambler.h"
#include "support/serverprocess.h"

#include <gtest/gtest.h>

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
