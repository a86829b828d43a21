#pragma once
// The configuration page of the start-up, fetched on a worker thread from the window's creation
// on, so that the title shows whatever the server does. The window thread waits for it, bounded,
// where its values are first used.
#include <QString>
#include <chrono>
#include <functional>
#include <future>
#include <optional>

class PendingConfigPage
{
  public:
    using Fetch = std::function<std::optional<QString>()>;

    // The page of ServiceSettings, with its start-up time-outs, waited for at most their total.
    PendingConfigPage();
    // Runs `fetch` on a worker thread; page() waits at most `bound` for it.
    PendingConfigPage(Fetch fetch, std::chrono::milliseconds bound);
    // Joins the worker; the fetch's own time-out bounds it.
    ~PendingConfigPage();
    PendingConfigPage(const PendingConfigPage&) = delete;
    PendingConfigPage& operator=(const PendingConfigPage&) = delete;

    // The page text; nothing when the fetch failed or took longer than the bound. Only the first
    // call waits.
    const std::optional<QString>& page();

  private:
    std::future<std::optional<QString>> m_result;
    std::chrono::milliseconds m_bound;
    std::optional<QString> m_page;
    bool m_taken = false;
};
