// How the statistics clients read the statistics and deal-statistics replies.
#include "online/dealstatclient.h"
#include "online/statclient.h"

#include <gtest/gtest.h>

using namespace online;

namespace {

TEST(StatReadReply, FillsTheTotalsFromTheFirstRow)
{
    // The row starts after '$' and ends at the first '*'. Its 18 tokens are three numbers, a nick,
    // twelve StatX values, StatY and StatZ; the second row, with its nines and "bob", must leave
    // no trace.
    const StatReadResult r =
        StatReadReply(QStringLiteral("$7 3 2 ann 1 2 3 4 5 6 7 8 9 10 11 12 13 zed*$9 9 9 bob*"), 43);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.stat.GID, 43);
    EXPECT_EQ(r.stat.Stat1, 7);
    EXPECT_EQ(r.stat.Stat2, 3);
    EXPECT_EQ(r.stat.Stat3, 2);
    EXPECT_EQ(r.stat.Stat4, QStringLiteral("ann"));
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(r.stat.StatX[std::size_t(k)], k + 1);
    EXPECT_EQ(r.stat.StatY, 13);
    EXPECT_EQ(r.stat.StatZ, QStringLiteral("zed"));
}

TEST(StatReadReply, ShortGarbledAndEmptyReplies)
{
    // The expected values describe partial results: tokens read before a bad one stay in place,
    // and the fields after it keep their defaults. statX5 is StatX[4], the ninth token, so a row
    // has to be at least that long to set it.
    struct Case
    {
        const char* reply;
        bool ok;
        int stat1, stat3, statX5;
        const char* stat4;
    } cases[] = {
        {"no", true, 0, 0, 0, ""},                                       // no row: zeros
        {"$5 4 3 eve 0 0 0 0 9 0 0 0 0 0 0 0 1*", true, 5, 3, 9, "eve"}, // 17 tokens: no StatZ
        {"$5 4 x eve 1 1*", false, 5, 0, 0, ""},                         // stops at the bad token
        {"$5 4 3 eve 0 0 0 0 x*", false, 5, 3, 0, "eve"},
        {"$99999999999 1 1*", false, 0, 0, 0, ""}, // beyond 32 bits
        {"$", true, 0, 0, 0, ""},                  // a '$' that is the last character opens nothing
    };
    for (const Case& c : cases) {
        const StatReadResult r = StatReadReply(QString::fromLatin1(c.reply), 43);
        EXPECT_EQ(r.ok, c.ok) << c.reply;
        EXPECT_EQ(r.stat.Stat1, c.stat1) << c.reply;
        EXPECT_EQ(r.stat.Stat3, c.stat3) << c.reply;
        EXPECT_EQ(r.stat.StatX[4], c.statX5) << c.reply;
        EXPECT_EQ(r.stat.Stat4, QString::fromLatin1(c.stat4)) << c.reply;
        // No case has an eighteenth token, so StatZ stays empty in good and failed replies alike.
        EXPECT_TRUE(r.stat.StatZ.isEmpty()) << c.reply;
    }
}

TEST(DealStatReply, ReadsFortySumsAndFailsOnAnythingElse)
{
    QString forty = QStringLiteral("$");
    // Writes 41 numbers, 10 to 410. The one beyond the fortieth must not make the reply fail.
    for (int k = 1; k <= 41; ++k)
        forty += QString::number(k * 10) + (k < 41 ? QStringLiteral(" ") : QStringLiteral("*"));
    const DealStatResult full = DealStatReply(forty);
    ASSERT_TRUE(full.ok);
    for (int k = 0; k < 40; ++k)
        EXPECT_EQ(full.counters[std::size_t(k)], (k + 1) * 10);

    // Text before the '$' is skipped, and a row of three numbers is a success that leaves the
    // other counters at zero.
    const DealStatResult few = DealStatReply(QStringLiteral("x$1 2 3*"));
    ASSERT_TRUE(few.ok);
    EXPECT_EQ(few.counters[2], 3);
    EXPECT_EQ(few.counters[3], 0);

    struct Case
    {
        const char* reply;
        int first;
    } failed[] = {
        {"no", 0},         // no payload
        {"$", 0},          // nothing after the '$'
        {"$1 two 3*", 1},  // a token that is no number, after the first
        {"$1  3*", 1},     // two blanks: an empty token
        {"$<b>5</b>*", 0}, // markup is no number
    };
    for (const Case& c : failed) {
        const DealStatResult r = DealStatReply(QString::fromLatin1(c.reply));
        EXPECT_FALSE(r.ok) << c.reply;
        // A failed reply can still carry the numbers read before the bad token, as with "$1 two
        // 3*", which leaves 1 in the first counter. Callers have to look at ok before using the
        // counters.
        EXPECT_EQ(r.counters[0], c.first) << c.reply;
        EXPECT_EQ(r.counters[2], 0) << c.reply;
    }
}

} // namespace
