#pragma once
// The threads that do the database work of the web services: a fixed number, each keeping its own
// database connection for its life, fed from a bounded queue. The network threads never wait on
// the database; a full queue refuses the job instead of growing without end.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class WorkerPool
{
  public:
    WorkerPool(int threads, std::size_t queueLimit);
    // Finishes the jobs already queued, then ends the threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False when the queue is full; the job is then not run.
    bool submit(std::function<void()> job);

  private:
    void loop();

    const std::size_t m_queueLimit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace server
