#include "groupcommit.h"

namespace server {
namespace {

// Enough to share one sync among the writes of a busy moment, few enough that no batch holds
// the log for long.
constexpr std::size_t MaxBatch = 64;

thread_local bool writerThread = false;

} // namespace

struct GroupCommit::Job
{
    const std::function<bool()>* write = nullptr;
    bool ok = false;
    bool done = false;
};

GroupCommit::GroupCommit(std::function<bool(const char*)> exec) : m_exec(std::move(exec))
{
    m_thread = std::thread([this] { loop(); });
}

GroupCommit::~GroupCommit()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool GroupCommit::onWriterThread()
{
    return writerThread;
}

bool GroupCommit::run(const std::function<bool()>& write)
{
    if (writerThread) return write();
    Job job;
    job.write = &write;
    std::unique_lock lock(m_mutex);
    m_waiting.push_back(&job);
    m_wake.notify_all();
    m_wake.wait(lock, [&] { return job.done; });
    return job.ok;
}

void GroupCommit::loop()
{
    writerThread = true;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_waiting.empty()) return; // stopping, and every write answered
        std::deque<Job*> batch;
        while (!m_waiting.empty() && batch.size() < MaxBatch) {
            batch.push_back(m_waiting.front());
            m_waiting.pop_front();
        }
        lock.unlock();
        commitBatch(batch);
        lock.lock();
        for (Job* job : batch)
            job->done = true;
        m_wake.notify_all();
    }
}

// BEGIN IMMEDIATE takes the write lock at once; a failed write goes back to its savepoint and
// leaves the others of the batch as they were.
void GroupCommit::commitBatch(std::deque<Job*>& batch)
{
    if (!m_exec("BEGIN IMMEDIATE")) return;
    for (Job* job : batch) {
        if (!m_exec("SAVEPOINT write")) continue;
        job->ok = (*job->write)();
        if (!job->ok) m_exec("ROLLBACK TO write");
        m_exec("RELEASE write");
    }
    if (m_exec("COMMIT")) return;
    m_exec("ROLLBACK");
    for (Job* job : batch)
        job->ok = false;
}

} // namespace server
