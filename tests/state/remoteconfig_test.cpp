#include "state/remoteconfig.h"

#include <gtest/gtest.h>

#include "platform/interfaces.h"
#include "platform/scrambler.h"
#include "standins/http_standin.h"
#include "state/servicesettings.h"

using standins::HttpReply;
using standins::HttpRequest;
using standins::HttpStandIn;

namespace {

// The page readers as one table of replies. An empty optional stands for a failed request.
TEST(RemoteConfigParse, GamesPath)
{
    struct Case
    {
        std::optional<QString> reply;
        int which;
        QString path;
        bool gamesOpen;
    };
    const Case cases[] = {
        {std::nullopt, 1, "old", true},
        {QString("nothing here"), 1, "old", true},
        {QString("x WTGamesPath=http://a/b/#rest"), 1, "http://a/b/", true},
        {QString("WTGamesPath=one#WTGamesPatt=two#"), 2, "two", true},
        {QString("WTGamesPath=one#WTGamesPatt=two#"), 1, "one", true},
        {QString("WTGamesPath=one#"), 2, "old", true},
        {QString("WTGamesPath=one#WTGamesPause#"), 1, "pause", true},
        {QString("WTGamesPause WTGamesPath=one#"), 1, "pause", true},
        {QString("CTGamesPause WTGamesPath=one#"), 1, "one", false},
        {QString("WTGamesPath=runs to the end"), 1, "runs to the end", true},
        {QString("WTGamesPath"), 1, "", true},  // key at the very end
        {QString("WTGamesPath="), 1, "", true}, // only the separator
        {QString("WTGamesPath=old#"), 1, "old", true},
        {QString("WTGamesPath=first#WTGamesPath=second#"), 1, "first", true},
    };
    for (const Case& c : cases) {
        bool open = !c.gamesOpen;
        EXPECT_EQ(parseGamesPath(c.reply, c.which, open), c.path)
            << c.reply.value_or("<failed>").toStdString();
        EXPECT_EQ(open, c.gamesOpen) << c.reply.value_or("<failed>").toStdString();
    }
}

TEST(RemoteConfigParse, ServicePaths)
{
    struct Case
    {
        std::optional<QString> reply;
        QString stat, acc;
    };
    const Case cases[] = {
        {std::nullopt, "", ""},
        {QString(""), "", ""},
        {QString("StatPath:/s/#AccPath:/a/#"), "/s/", "/a/"},
        {QString("AccPath=/a/# StatPath=/s/"), "/s/", "/a/"},
        {QString("StatPath"), "", ""},
        {QString("StatPath=xy#AccPath"), "xy", ""},
        {QString("StatPath=1#2#3#"), "1", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseServicePath(c.reply, "StatPath"), c.stat)
            << c.reply.value_or("<failed>").toStdString();
        EXPECT_EQ(parseServicePath(c.reply, "AccPath"), c.acc) << c.reply.value_or("<failed>").toStdString();
    }
}

TEST(RemoteConfigParse, NewsReadsFiveFieldsAndTheLinks)
{
    NewsInfo info;
    info.number = 99;
    const QString page = "NewsBridge5.3=Y#First line#Second#Third#7#"
                         "DownLoad_Link_Bridge-4=https://dl/x#Google_Play_Link_Bridge-4=https://store/y#";
    EXPECT_EQ(parseNewsInfo(page, NewsKeys{}, info), 0);
    EXPECT_TRUE(info.showNews);
    EXPECT_EQ(info.lines[0], QString("First line"));
    EXPECT_EQ(info.lines[1], QString("Second"));
    EXPECT_EQ(info.lines[2], QString("Third"));
    EXPECT_EQ(info.number, 7);
    EXPECT_EQ(info.downloadLink, QString("https://dl/x"));
    EXPECT_EQ(info.storeLink, QString("https://store/y"));

    // Any other first field hides the news; the lines and the number are still read.
    EXPECT_EQ(parseNewsInfo(QString("NewsBridge5.3=y#a#b#c#12#"), NewsKeys{}, info), 0);
    EXPECT_FALSE(info.showNews);
    EXPECT_EQ(info.lines[2], QString("c"));
    EXPECT_EQ(info.number, 12);
    EXPECT_TRUE(info.downloadLink.isEmpty());
}

TEST(RemoteConfigParse, NewsEdgeCases)
{
    NewsInfo info;
    // Missing key: no news, zero number.
    EXPECT_EQ(parseNewsInfo(QString("DownLoad_Link_Bridge-4=d#"), NewsKeys{}, info), 0);
    EXPECT_FALSE(info.showNews);
    EXPECT_TRUE(info.lines[0].isEmpty());
    EXPECT_EQ(info.number, 0);
    EXPECT_EQ(info.downloadLink, QString("d"));
    // A number that is not a whole number, and a reply that ends before the fifth field.
    EXPECT_EQ(parseNewsInfo(QString("NewsBridge5.3=Y#a#b#c#7x#"), NewsKeys{}, info), 0);
    EXPECT_EQ(info.number, 0);
    EXPECT_EQ(parseNewsInfo(QString("NewsBridge5.3=Y#a"), NewsKeys{}, info), 0);
    EXPECT_TRUE(info.showNews);
    EXPECT_EQ(info.lines[0], QString("a"));
    EXPECT_TRUE(info.lines[1].isEmpty());
    // A failed request: result 1 and both links cleared.
    info.downloadLink = "stale";
    info.storeLink = "stale";
    EXPECT_EQ(parseNewsInfo(std::nullopt, NewsKeys{}, info), 1);
    EXPECT_TRUE(info.downloadLink.isEmpty());
    EXPECT_TRUE(info.storeLink.isEmpty());
}

// Points the configuration page and the echo page at a stand-in for one test.
class RemoteConfigFetch : public ::testing::Test
{
  protected:
    void SetUp() override { services.Timeouts = {1000, 400}; }
    static QByteArray scrambledUrl(const HttpStandIn& server, const QString& path)
    {
        return EncodeText(server.url(path).toLatin1(), ServiceSettings::ConfigPageKey);
    }

    ServiceSettings services;
};

TEST_F(RemoteConfigFetch, ReadsThePageOfTheUnscrambledAddress)
{
    HttpStandIn server([](const HttpRequest&) {
        return HttpReply::text(200, "StatPath=http://s/#AccPath=http://a/#WTGamesPatt=http://t/#");
    });
    const QByteArray address = scrambledUrl(server, "/config.txt");
    bool open = false;
    EXPECT_EQ(FetchStatPath(services, address), QString("http://s/"));
    EXPECT_EQ(FetchAccPath(services, address), QString("http://a/"));
    EXPECT_EQ(FetchGamesPath(services, address, 2, open), QString("http://t/"));
    EXPECT_TRUE(open);
    ASSERT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(server.requests()[0].path, QByteArray("/config.txt"));
}

TEST_F(RemoteConfigFetch, FailedRequestsGiveTheFailureValues)
{
    for (const HttpReply& reply : {HttpReply::text(404, "StatPath=http://s/#"),
                                   HttpReply::garbage("\x7f\x7f"), HttpReply::stalled()}) {
        HttpStandIn server([&](const HttpRequest&) { return reply; });
        const QByteArray address = scrambledUrl(server, "/config.txt");
        bool open = false;
        EXPECT_EQ(FetchGamesPath(services, address, 1, open), QString("old"));
        EXPECT_TRUE(open);
        EXPECT_TRUE(FetchStatPath(services, address).isEmpty());
        NewsInfo info;
        EXPECT_EQ(FetchNewsInfo(services, address, NewsKeys{}, info), 1);
    }
}

TEST_F(RemoteConfigFetch, ExternalAddressIsThePageTextLineByLine)
{
    HttpStandIn server([](const HttpRequest& r) {
        return r.path == "/get_ip.php" ? HttpReply::text(200, "203.0.113.7\r\nsecond\n")
                                       : HttpReply::text(404, "");
    });
    services.AddressEchoUrl = server.url("/get_ip.php");
    EXPECT_EQ(GetExternalIP(services), QString("203.0.113.7\nsecond\n"));
    services.AddressEchoUrl = server.url("/missing");
    EXPECT_TRUE(GetExternalIP(services).isEmpty());
}

TEST(Interfaces, ThreeEntriesGiveThreeLinesAndThreeAddresses)
{
    const QList<InterfaceEntry> entries{
        {"127.0.0.1", "255.0.0.0", "127.255.255.255", true, false, true},
        {"192.0.2.10", "255.255.255.0", "192.0.2.255", true, true, false},
        {"198.51.100.3", "255.255.0.0", "198.51.255.255", false, true, false},
    };
    std::array<QString, 6> addresses;
    addresses.fill("stale");
    const QString text = describeInterfaces(entries, addresses);
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString(" IP=127.0.0.1, Mask=255.0.0.0, Broadcast=127.255.255.255, Interface UP,"
                                " Broadcasts NOT supported, Loopback interface"));
    EXPECT_EQ(lines[2],
              QString(" IP=198.51.100.3, Mask=255.255.0.0, Broadcast=198.51.255.255, Interface DOWN,"
                      " Broadcasts supported, Network interface"));
    EXPECT_EQ(addresses[0], QString("127.0.0.1"));
    EXPECT_EQ(addresses[2], QString("198.51.100.3"));
    EXPECT_TRUE(addresses[3].isEmpty());
    EXPECT_TRUE(addresses[5].isEmpty());
}

TEST(Interfaces, OnlySixAddressesAreKept)
{
    QList<InterfaceEntry> entries;
    for (int i = 1; i <= 8; ++i)
        entries.append({QString("10.0.0.%1").arg(i), "255.0.0.0", "10.255.255.255", true, true, false});
    std::array<QString, 6> addresses;
    EXPECT_EQ(describeInterfaces(entries, addresses).count('\n'), 8);
    EXPECT_EQ(addresses[5], QString("10.0.0.6"));
}

TEST(Interfaces, TheSystemListHasTheLoopbackAddress)
{
    QString text;
    std::array<QString, 6> addresses;
    ListInterfaces(text, addresses);
    EXPECT_TRUE(text.contains(" IP=127.0.0.1,"));
}

} // namespace
