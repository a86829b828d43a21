#pragma once
// Simulated club members, one thread each: every member creates an account and signs in once,
// then until the time is up reads and saves its game record, reads the rating top ten and the
// lobby's tables, and posts a chat line. Each request opens a connection of its own, as a
// member's sporadic requests do once the server's keep-alive has lapsed.
#include "benchoptions.h"
#include "latencies.h"

namespace serverbench {

struct LoadResult
{
    double requestsPerSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    std::int64_t requests = 0;
    std::int64_t failures = 0;
};

LoadResult runMembers(const BenchOptions& options);

} // namespace serverbench
