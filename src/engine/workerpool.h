#pragma once
// A fixed set of worker threads that lives as long as its owner (the card chooser) and is fed
// one batch of numbered jobs per decision. The calling thread takes jobs too and alone reports
// progress, so the window thread keeps working and drawing while the workers think.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool
{
  public:
    // threads counts the calling thread: threads - 1 workers are started.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(m_workers.size()) + 1; }

    // Runs job(i, thread) once for every i in 0..jobs - 1 and returns when all are done; thread
    // is 0 for the calling thread and 1..threads() - 1 for the workers, so that each job may use
    // per-thread state. done(n) runs on the calling thread whenever the count of finished jobs
    // has grown to n, ending with n = jobs.
    void run(int jobs, const std::function<void(int job, int thread)>& job,
             const std::function<void(int done)>& done);

  private:
    void work(int thread);

    std::mutex m_mutex;
    std::condition_variable m_wake;     // a batch has jobs left, or the pool stops
    std::condition_variable m_finished; // a job was finished
    const std::function<void(int, int)>* m_job = nullptr;
    int m_jobs = 0; // of the current batch
    int m_next = 0; // the next job to hand out
    int m_done = 0;
    bool m_stop = false;
    std::vector<std::jthread> m_workers;
};

} // namespace engine
