#pragma once
// Work that may wait on the network (the requests of the start-up) runs on a worker thread of
// its own; its result comes back as a queued call on the thread of a context object, so that the
// window is drawn and answers while the work waits. Owned by its context: it waits for the work
// still running when it goes (each job's own time-outs bound that), so no result ever reaches a
// context that is gone.
#include <QObject>
#include <functional>
#include <future>
#include <mutex>
#include <type_traits>
#include <vector>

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
        using Result = std::invoke_result_t<Work>;
        QObject* context = &m_context;
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::async(std::launch::async, [context, work = std::move(work),
                                                         apply = std::move(apply)]() mutable {
            Result result = work();
            QMetaObject::invokeMethod(
                context, [apply = std::move(apply), result = std::move(result)]() mutable { apply(result); },
                Qt::QueuedConnection);
        }));
    }

    // Blocks until every job has finished and queued its result.
    void waitForAll()
    {
        std::vector<std::future<void>> jobs;
        {
            std::lock_guard lock(m_mutex);
            jobs.swap(m_jobs);
        }
        for (std::future<void>& job : jobs)
            job.wait();
    }

  private:
    QObject& m_context;
    std::mutex m_mutex;
    std::vector<std::future<void>> m_jobs;
};
