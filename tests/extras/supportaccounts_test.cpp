// The club's payment ids: the real bridge-server puts the lines of its support file on its
// configuration page, leaving out what is no payment id, and the game reads them from there.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "extras/extrassettings.h"
#include "state/remoteconfig.h"
#include "support/serverprocess.h"

TEST(SupportAccounts, TheClubsIdsComeFromItsConfigurationPage)
{
    servertest::ServerProcess server;
    extras::ExtrasSettings settings(ServiceSettings{});
    extras::ApplySupportAccounts(settings, configPageText(server.get("/config").body));
    EXPECT_TRUE(settings.SupportAccountPayPal.isEmpty()) << "no file, no ids";

    server.putFile("support.txt", "# the club's accounts\n"
                                  "SupportYMoney=4100 0000 0000 0001\r\n"
                                  "SupportSberbank=2202#AccPath=evil\n"
                                  "SupportTinkoff=\n"
                                  "AccPath=http://evil.example/\n"
                                  "SupportPayPal=club@example.org\n");
    const QString page = configPageText(server.get("/config").body);
    EXPECT_FALSE(page.contains(QStringLiteral("evil"))) << page.toStdString();
    extras::ApplySupportAccounts(settings, page);
    const extras::ExtrasSettings& e = settings;
    EXPECT_EQ(e.SupportAccountYMoney, QStringLiteral("4100 0000 0000 0001"));
    EXPECT_TRUE(e.SupportAccountSberbank.isEmpty());
    EXPECT_TRUE(e.SupportAccountTinkoff.isEmpty());
    EXPECT_EQ(e.SupportAccountPayPal, QStringLiteral("club@example.org"));

    // A page that could not be read keeps what the last one said.
    extras::ApplySupportAccounts(settings, std::nullopt);
    EXPECT_EQ(e.SupportAccountPayPal, QStringLiteral("club@example.org"));
}
