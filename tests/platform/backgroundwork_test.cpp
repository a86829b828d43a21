// Work on worker threads with its results on the context's thread: every result arrives there,
// the wait for all covers jobs still running, and finished jobs leave nothing behind.
#include "platform/backgroundwork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <semaphore>
#include <stdexcept>

namespace {

// Runs the context's event loop until `done` holds or a generous deadline passes.
template <class Done> bool processUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

TEST(BackgroundWork, ResultsArriveOnTheContextThreadAndFinishedJobsAreDropped)
{
    QObject context;
    BackgroundWork work(context);
    constexpr int Jobs = 200;
    int applied = 0, onContextThread = 0;
    for (int i = 0; i < Jobs; ++i)
        work.run([i] { return i * 2; },
                 [&, i](int result) {
                     EXPECT_EQ(result, i * 2);
                     ++applied;
                     onContextThread += QThread::currentThread() == context.thread();
                 });
    ASSERT_TRUE(processUntil([&] { return applied == Jobs; })) << applied << " of " << Jobs;
    EXPECT_EQ(onContextThread, Jobs);
    // A poll that runs for hours holds no more than the jobs still running.
    EXPECT_TRUE(processUntil([&] { return work.running() == 0; })) << work.running() << " jobs held";
}

TEST(BackgroundWork, TheWaitForAllCoversTheJobsStillRunning)
{
    QObject context;
    std::binary_semaphore release(0);
    std::atomic<bool> finished{false};
    int applied = 0;
    {
        BackgroundWork work(context);
        work.run(
            [&] {
                release.acquire();
                finished = true;
                return 1;
            },
            [&](int) { ++applied; });
        EXPECT_EQ(work.running(), 1);
        release.release();
        work.waitForAll();
        EXPECT_TRUE(finished);
        EXPECT_EQ(work.running(), 0);
    }
    // The result was queued before the wait ended and reaches the context, which still lives.
    EXPECT_TRUE(processUntil([&] { return applied == 1; }));
}

TEST(BackgroundWork, AJobThatThrowsReportsNothingAndCountsAsFinished)
{
    QObject context;
    BackgroundWork work(context);
    bool applied = false;
    work.run([]() -> int { throw std::runtime_error("no answer"); }, [&](int) { applied = true; });
    work.waitForAll();
    QCoreApplication::processEvents();
    EXPECT_FALSE(applied);
    EXPECT_EQ(work.running(), 0);
}

} // namespace
