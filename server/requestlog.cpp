#include "requestlog.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace server {
namespace {

// Some seconds of the busiest load.
constexpr std::size_t MaxBacklog = 100000;
// The thread looks for lines this often, so that a request never pays for waking it.
constexpr std::chrono::milliseconds WriteEvery{20};

} // namespace

RequestLog::RequestLog()
{
    m_thread = std::thread([this] { loop(); });
}

RequestLog::~RequestLog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void RequestLog::add(std::string line)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_lines.size() >= MaxBacklog) {
            ++m_dropped;
            return;
        }
        m_lines.push_back(std::move(line));
    }
}

// Each batch goes out in one write.
void RequestLog::loop()
{
    std::vector<std::string> batch;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait_for(lock, WriteEvery, [this] { return m_stopping; });
        if (m_lines.empty() && m_dropped == 0) {
            if (m_stopping) return;
            continue;
        }
        batch.swap(m_lines);
        const std::size_t dropped = std::exchange(m_dropped, 0);
        lock.unlock();
        std::string text;
        for (const std::string& line : batch)
            text += line;
        if (dropped > 0) text += std::to_string(dropped) + " log lines left out: the log could not keep up\n";
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
        batch.clear();
        lock.lock();
    }
}

} // namespace server
