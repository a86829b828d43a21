// The game's built-in service addresses, pointed at a real bridge-server through
// BRIDGE_SERVER_URL: each reaches the service it names.
#include "platform/scrambler.h"
#include "records/settingsfile.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/envguard.h"
#include "support/serverprocess.h"

#include <gtest/gtest.h>

using namespace servertest;

namespace {

// ServiceSettings reads the variable while it is constructed, so it is set just around that line;
// the object returned keeps its addresses. Afterwards the variable is removed, not put back to an
// earlier value.
ServiceSettings settingsFor(const QString& serverUrl)
{
    qputenv("BRIDGE_SERVER_URL", serverUrl.toLatin1());
    ServiceSettings settings;
    qunsetenv("BRIDGE_SERVER_URL");
    return settings;
}

TEST(DefaultAddresses, PointAtALocalServerOnItsDefaultPort)
{
    // As a player starts the game: no server named.
    const EnvGuard noServer("BRIDGE_SERVER_URL");
    const ServiceSettings s;
    // The configuration page's address has a key of its own; the other scrambled addresses are
    // decoded with ServiceAddressKey.
    EXPECT_EQ(DecodeText(s.ConfigPageAddress, s.ConfigPageKey), "http://127.0.0.1:8080/config");
    EXPECT_EQ(s.AddressEchoUrl, "http://127.0.0.1:8080/get_ip");
}

TEST(DefaultAddresses, EachReachesItsServiceOnTheServerNamed)
{
    ServerProcess server;
    server.putFile("addons/pack.dat", "pack bytes");
    // The name is Анна in Windows-1251 bytes, percent-encoded. The photo case below starts from
    // the Cyrillic name and must arrive at this file.
    server.putFile("photos/%C0%ED%ED%E0.jpg", "jpeg of Anna");
    // The server is named with a closing slash, which must not upset the paths joined to it.
    const ServiceSettings s = settingsFor(server.url("/"));
    const auto scrambled = [&s](const QByteArray& address) {
        return QString::fromLatin1(DecodeText(address, s.ServiceAddressKey));
    };

    struct Case
    {
        const char* what;
        QString url;
        platform::FormFields form; // empty: a GET
        QByteArray bodyStart;
    };
    // Addresses kept scrambled go through scrambled(), the others are plain already. The add-on
    // and photo cases depend on the two files put above.
    const Case cases[] = {
        {"configuration page",
         QString::fromLatin1(DecodeText(s.ConfigPageAddress, s.ConfigPageKey)),
         {},
         "News"},
        {"address echo", s.AddressEchoUrl, {}, "127.0.0.1"},
        {"account", scrambled(s.DefaultAccountAddress), {{"label1", "0"}}, "$"},
        {"records", scrambled(s.DefaultWorldTopTenAddress), {{"rgid", "7"}}, "$0"},
        {"statistics", scrambled(s.DefaultStatisticsAddress), {{"gid", "7"}}, "$"},
        {"lobby", s.LobbyUrl, {{"serverinforead", "0"}, {"gid", "7"}}, "$"},
        {"deal statistics", s.DealStatisticsUrl, {{"gid", "7"}}, "$0"},
        {"adverts", s.AdvertListUrl, {}, "SecAdv"},
        {"news list", scrambled(s.NewsListAddress), {}, "QorNews"},
        {"news page", scrambled(s.NewsPageAddress), {}, "QorNews"},
        {"add-on", s.addonUrl("pack.dat"), {}, "pack bytes"},
        {"photo", s.photoUrl(QString::fromUtf8("Анна")), {}, "jpeg of Anna"},
    };
    platform::HttpClient client;
    for (const Case& c : cases) {
        // The form decides the method, so a case meant as a POST needs at least one field.
        const auto r = c.form.isEmpty() ? client.get(c.url) : client.postForm(c.url, c.form);
        EXPECT_EQ(r.status, 200) << c.what << " " << c.url.toStdString();
        EXPECT_TRUE(r.body.startsWith(c.bodyStart)) << c.what << ": " << r.body.left(40).constData();
    }
}

// The game takes the server's configuration page as it takes any club's: the records,
// statistics, account and photo addresses it names are the ones the game then uses.
TEST(DefaultAddresses, TheGameTakesTheAddressesOfTheServersConfigurationPage)
{
    ServerProcess server;
    const QString base = server.url("");
    SharedState state;
    ServiceSettings services;
    // A start value different from what the server names, so the check below passes only if the
    // page replaced it.
    services.PhotoBaseUrl = QStringLiteral("http://192.0.2.1/elsewhere/");
    applyRemoteConfiguration(QString::fromLatin1(server.get("/config").body), services, state);
    EXPECT_EQ(services.PhotoBaseUrl, base + "/photos/");
    EXPECT_TRUE(state.WorldTopTenOpen);
    EXPECT_EQ(state.WorldTopTenUrl, base + "/records");
    EXPECT_EQ(state.StatisticsUrl, base + "/stat");
    // The account address is held scrambled, unlike the records and statistics ones. A fresh
    // ServiceSettings supplies the built-in key, independent of the object the page was applied
    // to.
    EXPECT_EQ(DecodeText(state.AccountAddress.toLatin1(), ServiceSettings{}.ServiceAddressKey),
              (base + "/account").toLatin1());
}

} // namespace
