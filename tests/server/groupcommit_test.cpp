#include "brokenfiles.h"
#include "storage.h"

#include <QDateTime>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using server::Storage;

// SQLite in the folder, or the PostgreSQL of $BRIDGE_TEST_DATABASE_URL.
std::unique_ptr<Storage> openStorage(const QTemporaryDir& dir)
{
    QString error;
    auto storage = Storage::open(
        {qEnvironmentVariable("BRIDGE_TEST_DATABASE_URL"), dir.filePath(QStringLiteral("t.sqlite"))}, &error);
    EXPECT_TRUE(storage) << error.toStdString();
    return storage;
}

// Writes of many threads share batches: each is answered as it went, a failed one leaves nothing
// behind, and every one that succeeded is there.
TEST(GroupCommit, AFailedWriteIsUndoneAloneAndEveryOtherIsKept)
{
    QTemporaryDir dir;
    const auto storage = openStorage(dir);
    ASSERT_TRUE(storage);
    // Likes of a table id of this run's own, since a PostgreSQL database outlives the run.
    const int gid = int(QDateTime::currentMSecsSinceEpoch() % 1000000000) + 1000000000;
    constexpr const char* Like = "INSERT INTO likes (gid, nick) VALUES (?, ?)";

    // A write alone in its batch, given up after its insert.
    EXPECT_FALSE(storage->groupedTransaction([&] {
        EXPECT_EQ(storage->change(Like, {gid, "alone"}), 1);
        return false;
    }));

    constexpr int Threads = 16, Writes = 25;
    std::vector<int> wrongAnswers(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            for (int w = 0; w < Writes; ++w) {
                const int n = t * Writes + w;
                // Some give up after their write, some meet a failing statement (which on
                // PostgreSQL spoils the whole transaction but for its savepoint).
                const bool keep = n % 3 != 0 && n % 5 != 0;
                const bool kept = storage->groupedTransaction([&] {
                    return storage->change(Like, {gid, QString::number(n)}) == 1 && n % 3 != 0 &&
                           (n % 5 != 0 || storage->change(Like, {gid, QVariant()}) == 1);
                });
                wrongAnswers[std::size_t(t)] += kept != keep;
            }
        });
    for (std::thread& t : threads)
        t.join();

    for (int wrong : wrongAnswers)
        EXPECT_EQ(wrong, 0);
    const auto rows = storage->select("SELECT nick FROM likes WHERE gid = ?", {gid});
    ASSERT_TRUE(rows);
    QSet<QString> stored, expected;
    for (const auto& row : *rows)
        stored.insert(row.at(0).toString());
    for (int n = 0; n < Threads * Writes; ++n)
        if (n % 3 != 0 && n % 5 != 0) expected.insert(QString::number(n));
    EXPECT_EQ(rows->size(), expected.size());
    EXPECT_EQ(stored, expected);
    storage->change("DELETE FROM likes WHERE gid = ?", {gid});
}

// A connection that breaks in use, the writer's as a reader's, is closed and opened afresh, and
// the write or read that met it is tried once more on the new one.
TEST(GroupCommit, AConnectionThatBreaksInUseIsOpenedAfresh)
{
    if (!qEnvironmentVariable("BRIDGE_TEST_DATABASE_URL").isEmpty()) GTEST_SKIP() << "SQLite only";
    servertest::BrokenFiles files;
    QTemporaryDir dir;
    QString error;
    auto storage = Storage::open({QString(), dir.filePath(QStringLiteral("t.sqlite"))}, &error);
    ASSERT_TRUE(storage) << error.toStdString();
    ASSERT_TRUE(storage->change("CREATE TABLE numbers (n INTEGER NOT NULL)"));
    ASSERT_EQ(storage->change("INSERT INTO numbers (n) VALUES (1)"), 1);
    ASSERT_TRUE(storage->select("SELECT n FROM numbers"));

    files.breakOpenFiles();
    EXPECT_EQ(storage->change("INSERT INTO numbers (n) VALUES (2)"), 1);
    files.breakOpenFiles();
    EXPECT_TRUE(
        storage->transaction([&] { return storage->change("INSERT INTO numbers (n) VALUES (3)") == 1; }));
    files.breakOpenFiles();
    const auto rows = storage->select("SELECT COUNT(*), SUM(n) FROM numbers");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->first().at(0).toLongLong(), 3);
    EXPECT_EQ(rows->first().at(1).toLongLong(), 6);
    storage.reset();
    Storage::closeThreadConnections();
}

} // namespace
