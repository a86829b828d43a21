/*
 * Installs the handler that uploads a deal's counters. It keeps references to state and services,
 * so both must outlive it.
 */
#include "app/dealstatcalls.h"

#include "look/cursors.h"
#include "online/dealstatclient.h"
#include "records/services.h"
#include "state/servicesettings.h"
#include "state/state.h"

namespace app {

void InstallDealStatistics(const SharedState& state, const ServiceSettings& services)
{
    records::services().StatSend = [&state, &services](const records::StatRecord& record) {
        online::DealStatCounters counters{};
        // The record is read from 1 and the counters are filled from 0: record[1] goes to
        // counters[0].
        for (int k = 1; k <= int(counters.size()); ++k)
            counters[std::size_t(k - 1)] = record[k];
        const ScreenCursorScope busy(state, CursorKind::Busy);
        online::StatSend(online::sharedWebClient(), services.DealStatisticsUrl, state.GameCode, counters);
    };
}

} // namespace app
