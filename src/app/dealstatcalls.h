#pragma once
// The upload of each scored deal of single play to the deal-statistics service.

struct SharedState;

namespace app {

// Fills records::services().StatSend: the deal's counters go up under the wait cursor; the answer
// is not looked at.
void InstallDealStatistics(const SharedState& state);

} // namespace app
