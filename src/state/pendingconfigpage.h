#pragma once
// The configuration page of the start-up, fetched on a worker thread from the window's creation
// on, so that the title shows whatever the server does. The start-up takes it when it arrives
// (whenReady), without waiting on the window thread.
#include <QString>
#include <chrono>
#include <functional>
#include <future>
#include <optional>

class BackgroundWork;
struct ServiceSettings;

class PendingConfigPage
{
  public:
    using Fetch = std::function<std::optional<QString>()>;

    // The page of the service settings, with their start-up time-outs, waited for at most their
    // total.
    explicit PendingConfigPage(const ServiceSettings& services);
    // Runs `fetch` on a worker thread; page() waits at most `bound` for it.
    PendingConfigPage(Fetch fetch, std::chrono::milliseconds bound);
    // Joins the worker; the fetch's own time-out bounds it.
    ~PendingConfigPage();
    PendingConfigPage(const PendingConfigPage&) = delete;
    PendingConfigPage& operator=(const PendingConfigPage&) = delete;

    // The page text; nothing when the fetch failed or took longer than the bound. Only the first
    // call waits.
    const std::optional<QString>& page();
    // `apply` gets the page (or nothing, as page() would) on the work's context thread once the
    // fetch is done; nothing waits on the calling thread.
    void whenReady(BackgroundWork& work, std::function<void(const std::optional<QString>&)> apply) const;

  private:
    std::shared_future<std::optional<QString>> m_result;
    std::chrono::milliseconds m_bound;
    std::optional<QString> m_page;
    bool m_taken = false;
};
