/*
 * Drives a real server process over HTTP and checks how /stat and /dealstat add up what is sent.
 * Each test takes a fresh gid, so its totals start at zero, and reads them back with a post that
 * carries gid alone. Those replies are compared whole, so a counter that moved without cause fails
 * the test too. The steps build on each other's totals and can't be reordered.
 */
#include "members.h"
#include "support/serverprocess.h"

#include <gtest/gtest.h>

using namespace servertest;

namespace {

using Fields = QList<QPair<QByteArray, QString>>;

// Puts gid first, then stem1, stem2 and so on up to count. value is a plain function pointer, so
// the lambdas passed in can't capture. With stem R, count 3 and the identity: gid, R1=1, R2=2,
// R3=3.
Fields numbered(int gid, const char* stem, int count, int (*value)(int))
{
    Fields f{{"gid", QString::number(gid)}};
    for (int i = 1; i <= count; ++i)
        f.append({QByteArray(stem) + QByteArray::number(i), QString::number(value(i))});
    return f;
}

TEST(StatService, SumsStartsLikesAndGameCounters)
{
    ServerProcess server;
    const int gid = uniqueGid();
    const QString g = QString::number(gid);
    EXPECT_EQ(server.post("/stat", {{"gid", g}}).body, "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");
    // The first two totals are the sums of stat1 and stat2: 1 + 1 gives 2 and 1 + 0 gives 1 in the
    // read below.
    EXPECT_EQ(server.post("/stat", {{"gid", g}, {"stat1", "1"}, {"stat2", "1"}}).body, "$ok#");
    EXPECT_EQ(server.post("/stat", {{"gid", g}, {"stat1", "1"}, {"stat2", "0"}}).body, "$ok#");
    // One like per nick.
    for (const char* nick : {"ann", "bob", "ann"})
        EXPECT_EQ(server.post("/stat", {{"gid", g}, {"stat3", "1"}, {"stat4", nick}}).body, "$ok#");
    // Sent twice, so R1 to R12 must come back doubled; overwriting would give 1 to 12.
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(server.post("/stat", numbered(gid, "R", 12, [](int i) { return i; })).body, "$ok#");
    // Two nicks liked; the last like is named, fit to stand as one token.
    EXPECT_EQ(server.post("/stat", {{"gid", g}}).body, "$2 1 2 ann 2 4 6 8 10 12 14 16 18 20 22 24 0 #*");
    // So far the last like was ann's repeat, which named her without being counted again. This one
    // raises the count to 3; space, dollar and star each turn into an underscore, while the
    // apostrophe stays.
    EXPECT_EQ(server.post("/stat", {{"gid", g}, {"stat3", "1"}, {"stat4", "O'Neil $x*"}}).body, "$ok#");
    EXPECT_EQ(server.post("/stat", {{"gid", g}}).body,
              "$2 1 3 O'Neil__x_ 2 4 6 8 10 12 14 16 18 20 22 24 0 #*");

    const Fields refused[] = {
        {{"gid", g}, {"stat1", "5"}, {"stat2", "0"}},
        {{"gid", g}, {"stat3", "1"}, {"stat4", ""}},
        numbered(gid, "R", 11, [](int i) { return i; }) + Fields{{"R12", "x"}},
        {{"gid", "forty-three"}},
    };
    for (const Fields& f : refused)
        EXPECT_EQ(server.post("/stat", f).status, 400) << f.first().second.toStdString();
}

// No send lowers a counter: a negative increment or one beyond what a match can add refuses the
// whole send. A like in a member's name needs his password.
TEST(StatService, NoSendLowersTheWorldsCounters)
{
    ServerProcess server;
    const int gid = uniqueGid();
    const QString g = QString::number(gid);
    // Starts from 5 rather than 0, so that a lowered counter shows as a smaller number.
    ASSERT_EQ(server.post("/stat", numbered(gid, "R", 12, [](int) { return 5; })).body, "$ok#");
    const Fields refused[] = {
        numbered(gid, "R", 12, [](int i) { return i == 4 ? -1 : 0; }),
        numbered(gid, "R", 12, [](int) { return -1000000; }),
        numbered(gid, "R", 12, [](int i) { return i == 1 ? 1000001 : 0; }),
    };
    for (const Fields& f : refused)
        EXPECT_EQ(server.post("/stat", f).status, 400);
    EXPECT_EQ(server.post("/stat", {{"gid", g}}).body, "$0 0 0 # 5 5 5 5 5 5 5 5 5 5 5 5 0 #*");

    const QString member = uniqueNick("lm");
    ASSERT_EQ(createMember(server, member), "ok");
    const Fields like{{"gid", g}, {"stat3", "1"}, {"stat4", member}};
    EXPECT_EQ(server.post("/stat", like).body, "$no#");
    EXPECT_EQ(server.post("/stat", like + Fields{{"ownpw", "wrong"}}).body, "$no#");
    EXPECT_EQ(server.post("/stat", {{"gid", g}}).body, "$0 0 0 # 5 5 5 5 5 5 5 5 5 5 5 5 0 #*");
    EXPECT_EQ(server.post("/stat", like + Fields{{"ownpw", MemberPassword}}).body, "$ok#");
    EXPECT_EQ(server.post("/stat", {{"gid", g}}).body,
              "$0 0 1 " + member.toLatin1() + " 5 5 5 5 5 5 5 5 5 5 5 5 0 #*");
}

TEST(DealStatService, SumsTheFortyCountersOfEveryDeal)
{
    ServerProcess server;
    const int gid = uniqueGid();
    const QString g = QString::number(gid);
    const QByteArray zeros = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0*";
    EXPECT_EQ(server.post("/dealstat", {{"gid", g}}).body, "$0 0 0 0 0 0 0 0 0" + zeros);
    EXPECT_EQ(
        server.post("/dealstat", numbered(gid, "R", 40, [](int i) { return i <= 9 ? i * 10 : 0; })).body,
        "$ok#");
    // Only R1 to R9 are sent, and the other counters stay as they were. Every third one gains 1,
    // so R3 goes from 30 to 31, R6 to 61 and R9 to 91.
    EXPECT_EQ(server.post("/dealstat", numbered(gid, "R", 9, [](int i) { return i % 3 == 0 ? 1 : 0; })).body,
              "$ok#");
    EXPECT_EQ(server.post("/dealstat", {{"gid", g}}).body, "$10 20 31 40 50 61 70 80 91" + zeros);
    EXPECT_EQ(server.post("/dealstat", numbered(gid, "R", 3, [](int) { return -1; })).status, 400);
}

} // namespace
