/*
 * Deals out job numbers from one shared counter that the workers and the calling thread both
 * advance under m_mutex, while the jobs themselves run with it released. Idle workers sleep on
 * m_wake; the caller sleeps on m_finished once no number is left. The batch fields are shared, so
 * one run must return before the next begins.
 */
#include "engine/workerpool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int threads)
{
    for (int i = 1; i < std::max(1, threads); ++i)
        m_workers.emplace_back([this, i] { work(i); });
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // The jthreads join here.
}

void WorkerPool::work(int thread)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_next < m_jobs; });
        if (m_stop) return;
        const int i = m_next++;
        // The reference outlives the unlock, because run cannot return until this job is counted
        // in m_done.
        const auto& job = *m_job;
        lock.unlock();
        job(i, thread);
        lock.lock();
        ++m_done;
        m_finished.notify_one();
    }
}

void WorkerPool::run(int jobs, const std::function<void(int, int)>& job, const std::function<void(int)>& done)
{
    std::unique_lock lock(m_mutex);
    m_job = &job;
    m_jobs = jobs;
    m_next = 0;
    m_done = 0;
    lock.unlock();
    m_wake.notify_all();
    lock.lock();
    for (int shown = 0; shown < jobs;) {
        // Take a job while there are any; wait for the workers only at the end of the batch.
        if (m_next < m_jobs) {
            const int i = m_next++;
            lock.unlock();
            job(i, 0);
            lock.lock();
            ++m_done;
        } else {
            m_finished.wait(lock, [&] { return m_done > shown; });
        }
        // Several jobs may finish while the lock is released, so the reported count can jump, say
        // from 2 to 5.
        if (m_done > shown) {
            shown = m_done;
            lock.unlock();
            done(shown);
            lock.lock();
        }
    }
    m_jobs = 0;
    m_next = 0;
    m_job = nullptr;
}

} // namespace engine
