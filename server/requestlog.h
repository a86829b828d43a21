#pragma once
// The one line per request, written to standard error by a thread of its own every few
// milliseconds: the network threads only queue their lines, so that a slow disk under the log
// never holds a reply. Lines
// beyond a bounded backlog are counted and the count is logged instead.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

class RequestLog
{
  public:
    RequestLog();
    // Writes what is queued, then ends the thread.
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    // One whole line, its line end included.
    void add(std::string line);

  private:
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::string> m_lines;
    std::size_t m_dropped = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace server
