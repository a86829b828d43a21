#include "engine/workerpool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace {

using engine::WorkerPool;

// Batch after batch on the same pool, and on a pool of the calling thread alone: every job runs
// exactly once, on a thread of the pool, and the count of finished jobs is reported on the
// calling thread, rising, up to the whole batch.
TEST(WorkerPool, EveryJobOnceAndProgressOnTheCallingThread)
{
    for (const int threads : {1, 2, 5}) {
        WorkerPool pool(threads);
        ASSERT_EQ(pool.threads(), threads);
        const std::thread::id caller = std::this_thread::get_id();
        for (const int jobs : {0, 1, 3, 40, 100}) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(jobs));
            std::atomic<bool> badThread{false};
            std::vector<int> reported;
            bool reportedElsewhere = false;
            pool.run(
                jobs,
                [&](int i, int thread) {
                    if (thread < 0 || thread >= threads) badThread = true;
                    if ((thread == 0) != (std::this_thread::get_id() == caller)) badThread = true;
                    ++runs[static_cast<std::size_t>(i)];
                },
                [&](int done) {
                    reportedElsewhere = reportedElsewhere || std::this_thread::get_id() != caller;
                    reported.push_back(done);
                });
            for (int i = 0; i < jobs; ++i)
                EXPECT_EQ(runs[static_cast<std::size_t>(i)], 1) << threads << " threads, job " << i;
            EXPECT_FALSE(badThread);
            EXPECT_FALSE(reportedElsewhere);
            EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
            EXPECT_EQ(std::adjacent_find(reported.begin(), reported.end()), reported.end())
                << "no count twice";
            EXPECT_EQ(reported.empty() ? 0 : reported.back(), jobs);
        }
    }
}

// The workers are started once: in a second batch every thread that runs a job has run one in
// the first. Each batch holds one job per thread, and each job waits until all have started, so
// every thread takes exactly one.
TEST(WorkerPool, TheSameThreadsServeEveryBatch)
{
    constexpr int threads = 4;
    WorkerPool pool(threads);
    thread_local int jobsOnThisThread = 0;
    for (int batch = 0; batch < 3; ++batch) {
        std::latch allStarted(threads);
        std::atomic<int> fresh{0};
        pool.run(
            threads,
            [&](int, int) {
                if (jobsOnThisThread++ != batch) ++fresh;
                allStarted.arrive_and_wait();
            },
            [](int) {});
        EXPECT_EQ(fresh, 0) << "batch " << batch;
    }
}

} // namespace
