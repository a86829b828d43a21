#pragma once
// The upload of each scored deal of single play to the deal-statistics service.

struct ServiceSettings;
struct SharedState;

namespace app {

// Fills records::services().StatSend: the deal's counters go up under the wait cursor; the answer
// is not looked at; the address is the service settings'.
void InstallDealStatistics(const SharedState& state, const ServiceSettings& services);

} // namespace app
