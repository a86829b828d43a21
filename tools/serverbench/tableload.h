#pragma once
// Tournament matches under load: four simulated players at each of T tables, over the frames
// of the wire unit. Each deal is passed out (every seat passes in turn from the dealer), then
// every player asks for the next deal, until the server says the match is over or the time is
// up. A frame's latency runs from its sending to its arrival at another seat.
#include "benchoptions.h"

#include <optional>

namespace serverbench {

struct TableResult
{
    double framesPerSecond = 0;
    double p99Ms = 0;
    std::int64_t frames = 0;
};

// Nothing when the lobby says the table servers are off (or cannot be asked).
std::optional<TableResult> runTables(const BenchOptions& options);

} // namespace serverbench
