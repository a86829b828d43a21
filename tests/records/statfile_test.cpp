/*
 * Checks the statistics file: nine counters and a checksum, one per line, with the checksum taken
 * over the counters' digits joined without line ends. The checksum function is tested by itself
 * first, then reading and updating a file in a temporary folder, and then the path that writes the
 * program folder's file and hands the deal to the StatSend service. Increments are numbered from 1
 * and stored counters from 0, so inc[4] lands in counters[3].
 */
#include "records/statfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "records/services.h"

namespace {

using records::StatFileState;

// Nine counters whose checksum has its top bit set.
const QByteArray NegativeFile = "1000000\r\n250000\r\n3000\r\n44000\r\n5000\r\n600\r\n7000\r\n80000\r\n9\r\n"
                                "-111645119\r\n";

TEST(StatChecksum, WorkedExamples)
{
    // '1' (0x31) unrotated xor '2' (0x32) rotated left by 1 (0x64) = 0x55.
    EXPECT_EQ(records::StatChecksum("12"), 85);
    EXPECT_EQ(records::StatChecksum(""), 0);
    // Byte 32 is rotated by 0 again: the same byte at index 0 and 32 cancels out.
    EXPECT_EQ(records::StatChecksum(QByteArray("7") + QByteArray(31, '\0') + "7"), 0);
    // 39 bytes: bytes from index 25 on reach the sign bit.
    EXPECT_EQ(records::StatChecksum("100000025000030004400050006007000800009"), -111645119);
}

// Gives each test its own folder, deleted with the fixture, in which Bridge.sta is absent until
// write is called.
class StatFileTest : public ::testing::Test
{
  protected:
    QString path() const { return dir.filePath(QStringLiteral("Bridge.sta")); }
    void write(const QByteArray& bytes) const
    {
        // Opening for writing truncates, so a later call replaces the whole content. The bytes are
        // flushed when f is destroyed at the end. A failed ASSERT leaves only this helper, and the
        // test goes on.
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(StatFileTest, NegativeChecksumIsValid)
{
    write(NegativeFile);
    EXPECT_TRUE(records::StatFileCheck(path()));
    const records::StatFileContent c = records::readStatFile(path());
    EXPECT_EQ(c.state, StatFileState::Valid);
    EXPECT_EQ(c.counters, (records::StatCounters{{1000000, 250000, 3000, 44000, 5000, 600, 7000, 80000, 9}}));
}

TEST_F(StatFileTest, DamageIsFound)
{
    // Each row edits its own copy of NegativeFile, because replace changes the array in place.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a counter digit changed", QByteArray(NegativeFile).replace("44000", "45000")},
        {"only the checksum changed", QByteArray(NegativeFile).replace("-111645119", "-111645118")},
        {"checksum not a number", QByteArray(NegativeFile).replace("-111645119", "abc")},
        {"checksum line missing", QByteArray(NegativeFile).replace("-111645119\r\n", "")},
        {"a counter not a number", QByteArray(NegativeFile).replace("5000\r\n", "5x00\r\n")},
        {"empty file", QByteArray()},
    };
    for (const auto& c : cases) {
        write(c.bytes);
        EXPECT_FALSE(records::StatFileCheck(path())) << c.what;
        EXPECT_EQ(records::readStatFile(path()).state, StatFileState::Damaged) << c.what;
    }
}

TEST_F(StatFileTest, MissingFile)
{
    // StatFileCheck answers false for missing and damaged files alike; the state from readStatFile
    // tells them apart.
    EXPECT_FALSE(records::StatFileCheck(path()));
    EXPECT_EQ(records::readStatFile(path()).state, StatFileState::Missing);
}

TEST_F(StatFileTest, UpdateAddsTheIncrementsAndRewritesTheChecksum)
{
    write(NegativeFile);
    // The braces zero every entry, so counters not named below keep their stored values.
    engine::StatIncrements inc{};
    inc[4] = 620; // North made a contract worth 620 to North-South
    inc[6] = 1;
    const records::StatUpdate u = records::UpdateStatFile(path(), inc);
    EXPECT_EQ(u.before, StatFileState::Valid);
    EXPECT_TRUE(u.written);
    // The expected checksum is taken over the nine new numbers run together: 44000 + 620 = 44620
    // and 600 + 1 = 601 have replaced the old ones.
    EXPECT_EQ(read(), "1000000\r\n250000\r\n3000\r\n44620\r\n5000\r\n601\r\n7000\r\n80000\r\n9\r\n" +
                          QByteArray::number(records::StatChecksum("10000002500003000446205000601700080000"
                                                                   "9")) +
                          "\r\n");
    EXPECT_TRUE(records::StatFileCheck(path()));
}

TEST_F(StatFileTest, MissingOrShortFileStartsAfresh)
{
    engine::StatIncrements inc{};
    inc[2] = 50;
    inc[3] = 1;
    records::StatUpdate u = records::UpdateStatFile(path(), inc);
    EXPECT_EQ(u.before, StatFileState::Missing);
    EXPECT_EQ(u.counters, (records::StatCounters{{0, 50, 1, 0, 0, 0, 0, 0, 0}}));
    EXPECT_TRUE(records::StatFileCheck(path()));

    // Three readable lines survive; the rest start from 0.
    write("10\r\n20\r\n30\r\n");
    // The same increments come on top of what could be read: 20 + 50 = 70 and 30 + 1 = 31, with 10
    // untouched.
    u = records::UpdateStatFile(path(), inc);
    EXPECT_EQ(u.before, StatFileState::Damaged);
    EXPECT_EQ(u.counters, (records::StatCounters{{10, 70, 31, 0, 0, 0, 0, 0, 0}}));
    EXPECT_TRUE(records::StatFileCheck(path()));
}

TEST_F(StatFileTest, UnwritableFolderIsReportedNotFatal)
{
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/Bridge.sta"));
    const records::StatUpdate u = records::UpdateStatFile(missing, engine::StatIncrements{});
    EXPECT_FALSE(u.written);
}

TEST_F(StatFileTest, RecordDealStatisticsWritesTheProgramFolderThenUploads)
{
    // RecordDealStatistics takes no path; this variable points the program folder at the temporary
    // one, so the file it writes is path().
    qputenv("BRIDGE_HOME", dir.path().toUtf8());
    records::StatRecord sent{};
    int uploads = 0;
    records::services().StatSend = [&](const records::StatRecord& r) {
        sent = r;
        ++uploads;
    };
    engine::StatIncrements inc{};
    inc[1] = 110;
    inc[3] = 1;
    const records::StatUpdate u = records::RecordDealStatistics(inc);
    // The handler holds sent and uploads by reference, so it must be gone before they leave scope.
    // The variable is cleared as well, so that later tests do not see it.
    records::services() = {};
    qunsetenv("BRIDGE_HOME");

    EXPECT_TRUE(u.written);
    EXPECT_EQ(records::readStatFile(path()).counters, (records::StatCounters{{110, 0, 1, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(uploads, 1);
    // The record keeps the numbering of the increments, while the file holds the same 110 as
    // counters[0].
    EXPECT_EQ(sent[1], 110);
    EXPECT_EQ(sent[3], 1);
}

TEST(StatFile, RecordOfADealCarriesNineCountersAndZeros)
{
    engine::StatIncrements inc{};
    inc[7] = 400;
    inc[9] = 1;
    const records::StatRecord r = records::statRecordOf(inc);
    EXPECT_EQ(r[7], 400);
    EXPECT_EQ(r[9], 1);
    int sum = 0;
    for (int v : r)
        sum += v;
    EXPECT_EQ(sum, 401);
}

TEST(StatFile, WarningOncePerRun)
{
    // The first call in the process uses up the warning, so no earlier test may ask for it.
    EXPECT_TRUE(records::statWarningDue());
    EXPECT_FALSE(records::statWarningDue());
}

} // namespace
