// A database that goes away under a running server: once it is back, the very next requests are
// answered again, on fresh connections, and nothing that was acknowledged is lost.
#include "support/serverprocess.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

using namespace servertest;

namespace {

// Accounts made and acknowledged, then read back as existing.
void expectEveryAccountKept(ServerProcess& server, const QStringList& nicks)
{
    for (const QString& nick : nicks)
        EXPECT_EQ(server.post("/account", accountForm(nick)).body, "is") << nick.toStdString();
}

// On SQLite: the one worker's first open fails (the database folder is gone for a moment), and
// that worker opens it on the next request.
TEST(HealingStorage, AWorkerWhoseFirstOpenFailedOpensAgain)
{
    if (!qEnvironmentVariable("BRIDGE_TEST_DATABASE_URL").isEmpty()) GTEST_SKIP() << "SQLite only";
    ServerProcess server({}, {"--threads", "1"});
    const QString data = server.dataDir();
    const QString away = data + ".away";
    ASSERT_TRUE(QDir().rename(data, away));
    const auto failed = server.post("/account", accountForm(uniqueNick("hea")));
    EXPECT_NE(failed.body, "ok");
    const auto failedRead = server.post("/account", {{"label1", "0"}});
    EXPECT_NE(failedRead.status, 200);
    ASSERT_TRUE(QDir().rename(away, data));

    QStringList nicks;
    for (int i = 0; i < 5; ++i) {
        nicks << uniqueNick("hea");
        EXPECT_EQ(server.post("/account", accountForm(nicks.back())).body, "ok") << i;
    }
    expectEveryAccountKept(server, nicks);
}

// The n-th row of a score table, each worse than the one before, as a guest posts it: its
// place is n.
QByteArray postNthRow(ServerProcess& server, int gid, int n)
{
    return server
        .post("/records", {{"gid", QString::number(gid)},
                           {"nick", "guest"},
                           {"city", "Oslo"},
                           {"score", QString::number(1000 - n)}})
        .body;
}

// On PostgreSQL (scripts/with-postgres.sh names the restart command): every worker's connection,
// and the writer's that the score rows go through, is cut by the restart and is reopened by its
// next request.
TEST(HealingStorage, EveryRequestIsAnsweredRightAfterTheDatabaseRestarts)
{
    const QString restart = qEnvironmentVariable("BRIDGE_TEST_PG_RESTART");
    if (restart.isEmpty() || qEnvironmentVariable("BRIDGE_TEST_DATABASE_URL").isEmpty())
        GTEST_SKIP() << "needs the PostgreSQL of scripts/with-postgres.sh";
    ServerProcess server({}, {"--threads", "4"});
    const int gid = uniqueGid();
    QStringList nicks;
    for (int i = 0; i < 12; ++i) {
        nicks << uniqueNick("heb");
        ASSERT_EQ(server.post("/account", accountForm(nicks.back())).body, "ok");
    }
    for (int n = 1; n <= 3; ++n)
        ASSERT_EQ(postNthRow(server, gid, n), "$" + QByteArray::number(n));
    ASSERT_EQ(QProcess::execute("sh", {"-c", restart}), 0);
    for (int i = 0; i < 12; ++i) {
        nicks << uniqueNick("heb");
        EXPECT_EQ(server.post("/account", accountForm(nicks.back())).body, "ok") << "write " << i;
        EXPECT_EQ(server.post("/account", {{"label1", "0"}}).status, 200) << "read " << i;
        EXPECT_EQ(postNthRow(server, gid, 4 + i), "$" + QByteArray::number(4 + i)) << "row " << i;
    }
    expectEveryAccountKept(server, nicks);
    EXPECT_EQ(server.post("/records", {{"rgid", QString::number(gid)}}).body, "$15");
}

} // namespace
