#pragma once
// Work that may wait on the network (the requests of the start-up, the polls of the menu) runs
// on a worker thread of its own; its result comes back as a queued call on the thread of a
// context object, so that the window is drawn and answers while the work waits. Owned by its
// context: it waits for the work still running when it goes, so no result ever reaches a context
// that is gone. A finished job leaves nothing behind, so polls may use it for as long as they run.
#include <QObject>
#include <QtDebug>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

class BackgroundWork
{
  public:
    explicit BackgroundWork(QObject& context) : m_context(context) {}
    ~BackgroundWork() { waitForAll(); }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // `work` runs on a worker thread and must touch nothing the window thread owns (it gets
    // copies); `apply` runs later on the context's thread with the result.
    template <class Work, class Apply> void run(Work work, Apply apply)
    {
        auto job = std::make_unique<std::pair<Work, Apply>>(std::move(work), std::move(apply));
        {
            std::lock_guard lock(m_mutex);
            ++m_running;
        }
        try {
            std::thread([this, job = std::move(job)]() mutable {
                runJob(job->first, std::move(job->second));
                // The job's own things go before the count does: after it nothing touches them.
                job.reset();
                finished();
            }).detach();
        } catch (...) {
            finished();
            throw;
        }
    }

    // Blocks until every job has finished and queued its result.
    void waitForAll()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_running == 0; });
    }

    // The jobs started and not finished yet.
    int running() const
    {
        std::lock_guard lock(m_mutex);
        return m_running;
    }

  private:
    template <class Work, class Apply> void runJob(Work& work, Apply apply)
    {
        using Result = std::invoke_result_t<Work>;
        try {
            Result result = work();
            QMetaObject::invokeMethod(
                &m_context,
                [apply = std::move(apply), result = std::move(result)]() mutable { apply(result); },
                Qt::QueuedConnection);
        } catch (const std::exception& e) {
            // A job that fails reports nothing, as a request that got no answer.
            qWarning() << "a background job failed:" << e.what();
        }
    }

    void finished()
    {
        std::lock_guard lock(m_mutex);
        if (--m_running == 0) m_idle.notify_all();
    }

    QObject& m_context;
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_running = 0;
};
