#pragma once
// The writes of every thread, made by one writer thread in batches: a batch is one transaction and
// so one sync of the database's log, however many writes it holds, and each write in it is a
// savepoint of its own, kept or undone alone. A sync per write made the writes wait in line for
// the disk; under a busy disk a thousand members' saves took seconds.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace server {

// The writer thread's own connection, as the storage keeps it.
struct WriterConnection
{
    const char* begin; // the statement that opens a batch's transaction
    // Runs one statement without values, opening the connection first when there is none.
    std::function<bool(const char*)> exec;
    // True when the connection broke since it was last asked (in a write's own statements too);
    // it is then closed, so that the next statement opens a fresh one.
    std::function<bool()> dropIfLost;
};

class GroupCommit
{
  public:
    explicit GroupCommit(WriterConnection connection);
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Runs the write on the writer thread and waits until its batch is committed: true when the
    // write returned true and the batch was committed, false (with the write undone) otherwise.
    bool run(const std::function<bool()>& write);
    // True on the writer thread, where a write that writes again just goes on.
    static bool onWriterThread();

  private:
    struct Job;
    enum class Outcome { Committed, Failed, LostBeforeCommit };
    void loop();
    void commitBatch(std::deque<Job*>& batch);
    Outcome tryBatch(std::deque<Job*>& batch);

    WriterConnection m_connection;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job*> m_waiting;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace server
