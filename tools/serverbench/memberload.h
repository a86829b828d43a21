#pragma once
// Simulated club members, one thread each. Before the measured window every member creates its
// account and signs in for the first time, a few at a time as members join a club; each of those
// pays for an Argon2id digest on the server, and none is measured. In the window each member
// signs in with its known password (the server remembers a verified one), reads and saves its
// game record, reads the rating top ten and the lobby's tables, and posts a chat line, over and
// over, with a pause between two requests, until the time is up.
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
    double setupSeconds = 0; // the accounts' creation and first sign-in, before the window
    std::int64_t setupFailures = 0;
};

LoadResult runMembers(const BenchOptions& options);

} // namespace serverbench
