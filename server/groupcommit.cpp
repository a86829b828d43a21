#include "groupcommit.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStorage)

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

GroupCommit::GroupCommit(WriterConnection connection) : m_connection(std::move(connection))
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

// A batch that met a broken connection before its commit is tried once more, whole, on a fresh
// one; a commit that broke has an unknown outcome and is only reported as failed.
void GroupCommit::commitBatch(std::deque<Job*>& batch)
{
    if (tryBatch(batch) != Outcome::LostBeforeCommit) return;
    qCWarning(lcStorage) << "the writer's database connection was lost; reopening it and trying once more";
    if (tryBatch(batch) == Outcome::Committed)
        qCInfo(lcStorage) << "the writer's database connection is back";
}

// A failed write goes back to its savepoint and leaves the others of the batch as they were.
GroupCommit::Outcome GroupCommit::tryBatch(std::deque<Job*>& batch)
{
    const auto exec = [this](const char* sql) { return m_connection.exec(sql); };
    const auto failAll = [&batch](Outcome outcome) {
        for (Job* job : batch)
            job->ok = false;
        return outcome;
    };
    if (!exec(m_connection.begin))
        return failAll(m_connection.dropIfLost() ? Outcome::LostBeforeCommit : Outcome::Failed);
    // A write alone needs no savepoint, which costs PostgreSQL two round trips: when it fails,
    // the whole transaction is rolled back.
    const bool alone = batch.size() == 1;
    for (Job* job : batch) {
        job->ok = (alone || exec("SAVEPOINT one_write")) && (*job->write)();
        if (m_connection.dropIfLost()) return failAll(Outcome::LostBeforeCommit);
        if (alone) break;
        if (!job->ok) exec("ROLLBACK TO SAVEPOINT one_write");
        exec("RELEASE SAVEPOINT one_write");
    }
    // A rollback that meets a broken connection leaves it closed for the next batch.
    const auto rollBack = [&] {
        exec("ROLLBACK");
        m_connection.dropIfLost();
    };
    if (alone && !batch.front()->ok) {
        rollBack();
        return Outcome::Failed;
    }
    if (exec("COMMIT")) return Outcome::Committed;
    if (!m_connection.dropIfLost()) rollBack();
    return failAll(Outcome::Failed);
}

} // namespace server
