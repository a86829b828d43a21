/*
 * Runs submitted jobs on a fixed set of threads that share one mutex, one deque and the stop flag.
 * Once the destructor sets the flag, submit refuses work, but the loops drain the deque before
 * they end.
 */
#include "workerpool.h"

namespace server {

WorkerPool::WorkerPool(int threads, std::size_t queueLimit) : m_queueLimit(queueLimit)
{
    m_threads.reserve(std::size_t(threads));
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { loop(); });
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

bool WorkerPool::submit(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping || m_jobs.size() >= m_queueLimit) return false;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
}

void WorkerPool::loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty()) return; // stopping, and every job done
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // The mutex is free while the job runs, so other threads can take jobs meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace server
