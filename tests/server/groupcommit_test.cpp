#include "storage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using server::Storage;

// Writes of many threads share batches: each is answered as it went, a failed one leaves nothing
// behind, and every one that succeeded is there.
TEST(GroupCommit, AFailedWriteIsUndoneAloneAndEveryOtherIsKept)
{
    QTemporaryDir dir;
    QString error;
    const auto storage = Storage::open({QString(), dir.filePath(QStringLiteral("t.sqlite"))}, &error);
    ASSERT_TRUE(storage) << error.toStdString();
    ASSERT_TRUE(storage->change("CREATE TABLE numbers (n INTEGER NOT NULL)"));

    constexpr int Threads = 16, Writes = 25;
    std::vector<int> wrongAnswers(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            for (int w = 0; w < Writes; ++w) {
                const int n = t * Writes + w;
                const bool kept = storage->transaction([&] {
                    return storage->change("INSERT INTO numbers (n) VALUES (?)", {n}) == 1 && n % 3 != 0;
                });
                wrongAnswers[std::size_t(t)] += kept != (n % 3 != 0);
            }
        });
    for (std::thread& t : threads)
        t.join();

    for (int wrong : wrongAnswers)
        EXPECT_EQ(wrong, 0);
    const auto rows = storage->select("SELECT COUNT(*), SUM(n), SUM(n % 3 = 0) FROM numbers");
    ASSERT_TRUE(rows);
    long long count = 0, sum = 0;
    for (int n = 0; n < Threads * Writes; ++n)
        if (n % 3 != 0) ++count, sum += n;
    EXPECT_EQ(rows->first().at(0).toLongLong(), count);
    EXPECT_EQ(rows->first().at(1).toLongLong(), sum);
    EXPECT_EQ(rows->first().at(2).toLongLong(), 0);
}

} // namespace
