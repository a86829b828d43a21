// The statistics and deal-statistics clients against the real bridge-server.
#include "online/dealstatclient.h"
#include "online/statclient.h"
#include "support/serverprocess.h"

#include <gtest/gtest.h>

using namespace online;

namespace {

DealStatCounters dealOf(int line, int points)
{
    DealStatCounters c{};
    c[std::size_t(line - 1)] = points;
    c[std::size_t((line - 1) / 3 * 3 + 2)] = 1;
    return c;
}

TEST(DealStatClient, DealsOfTwoClientsComeBackSummed)
{
    servertest::ServerProcess server;
    const QString address = server.url("/dealstat");
    // A fresh id gives sums that start at zero, which the loop below confirms before anything is
    // added.
    const int gid = servertest::uniqueGid();
    WebClient first, second;
    const DealStatResult before = StatGetGlobal(first, address, gid);
    ASSERT_TRUE(before.ok);
    for (int v : before.counters)
        EXPECT_EQ(v, 0);

    EXPECT_TRUE(StatSend(first, address, gid, dealOf(4, 420)));  // North made a game
    EXPECT_TRUE(StatSend(second, address, gid, dealOf(8, 100))); // South went two down
    EXPECT_TRUE(StatSend(second, address, gid, dealOf(4, 140)));
    const DealStatResult sums = StatGetGlobal(first, address, gid);
    ASSERT_TRUE(sums.ok);
    // 420 from the first client and 140 from the second meet in index 3, and their two counts in
    // index 5.
    EXPECT_EQ(sums.counters[3], 560);
    EXPECT_EQ(sums.counters[5], 2);
    EXPECT_EQ(sums.counters[7], 100);
    EXPECT_EQ(sums.counters[8], 1);
    EXPECT_EQ(sums.counters[0] + sums.counters[1] + sums.counters[2] + sums.counters[4] + sums.counters[6],
              0);
    EXPECT_EQ(first.readTimeout(), WebClient::ShortReadMs);

    // A counter the service refuses (negative) is not acknowledged and adds nothing.
    DealStatCounters bad = dealOf(1, 50);
    // The 50 in index 0 is valid by itself, so a zero there afterwards shows that the whole deal
    // was dropped, not just the negative counter.
    bad[1] = -5;
    EXPECT_FALSE(StatSend(first, address, gid, bad));
    EXPECT_EQ(StatGetGlobal(first, address, gid).counters[0], 0);
}

TEST(StatClient, LikesAndTotalsRoundTrip)
{
    servertest::ServerProcess server;
    const QString address = server.url("/stat");
    const int gid = servertest::uniqueGid();
    WebClient client;
    const StatReadResult empty = StatRead(client, address, gid);
    ASSERT_TRUE(empty.ok);
    EXPECT_EQ(empty.stat.GID, gid);
    EXPECT_EQ(empty.stat.Stat3, 0);
    // An id with no likes yet still reads as a success, with "#" in place of a nick.
    EXPECT_EQ(empty.stat.Stat4, QStringLiteral("#"));

    const QString nick = QString::fromUtf8("Ёжик");
    EXPECT_TRUE(StatSendLike(client, address, gid, 1, servertest::uniqueNick("lk")));
    EXPECT_TRUE(StatSendLike(client, address, gid, 1, nick));
    const StatReadResult liked = StatRead(client, address, gid);
    ASSERT_TRUE(liked.ok);
    EXPECT_EQ(liked.stat.Stat3, 2);
    // Stat4 gives the nick of the latest like, and the Cyrillic letters have to survive both
    // directions.
    EXPECT_EQ(liked.stat.Stat4, nick);
    EXPECT_FALSE(StatSendLike(client, address, gid, 1, QString()));
}

TEST(StatClients, AStoppedServerFailsAtOnce)
{
    servertest::ServerProcess server;
    const QString stat = server.url("/stat"), deal = server.url("/dealstat");
    server.kill();
    WebClient client;
    const StatReadResult r = StatRead(client, stat, 43);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.stat.GID, 43);
    EXPECT_EQ(r.stat.Stat1, 0);
    EXPECT_FALSE(StatSendLike(client, stat, 43, 1, QStringLiteral("ann")));
    EXPECT_FALSE(StatSend(client, deal, 43, dealOf(1, 50)));
    EXPECT_FALSE(StatGetGlobal(client, deal, 43).ok);
}

} // namespace
