/*
 * Starts the page fetch on its own thread at construction and shares the result through a shared
 * future. page() waits for it on the calling thread, whenReady() inside a background job.
 */
#include "state/pendingconfigpage.h"

#include "platform/backgroundwork.h"
#include "state/remoteconfig.h"
#include "state/servicesettings.h"

namespace {

// Everything the worker needs is copied here, on the window thread.
PendingConfigPage::Fetch startupFetch(const ServiceSettings& settings)
{
    return [url = configPageUrl(settings.ConfigPageAddress), timeouts = settings.StartupTimeouts,
            userAgent = QByteArray(settings.UserAgent)] { return fetchConfigPage(url, timeouts, userAgent); };
}

} // namespace

PendingConfigPage::PendingConfigPage(const ServiceSettings& services)
    : PendingConfigPage(startupFetch(services), std::chrono::milliseconds(services.StartupTimeouts.totalMs))
{
}

PendingConfigPage::PendingConfigPage(Fetch fetch, std::chrono::milliseconds bound)
    : m_result(std::async(std::launch::async, std::move(fetch)).share()), m_bound(bound)
{
}

PendingConfigPage::~PendingConfigPage()
{
    // Copies of the future may live on in queued jobs, so dropping this one need not join the
    // worker; the explicit wait does.
    if (m_result.valid()) m_result.wait();
}

const std::optional<QString>& PendingConfigPage::page()
{
    if (!m_taken) {
        // Set before the wait, so a timeout is final: later calls return the empty page even if
        // the fetch finishes afterwards.
        m_taken = true;
        if (m_result.wait_for(m_bound) == std::future_status::ready) m_page = m_result.get();
    }
    return m_page;
}

void PendingConfigPage::whenReady(BackgroundWork& work,
                                  std::function<void(const std::optional<QString>&)> apply) const
{
    // The job captures copies of the future and the bound, not `this`, so it does not depend on
    // this object's lifetime.
    work.run(
        [result = m_result, bound = m_bound]() -> std::optional<QString> {
            if (result.wait_for(bound) != std::future_status::ready) return std::nullopt;
            return result.get();
        },
        [apply = std::move(apply)](const std::optional<QString>& page) { apply(page); });
}
