#pragma once
// Tournament matches under load: four simulated players at each of T tables play whole matches
// of sixteen deals against the table server, every move legal. Each player first takes its seat
// in the lobby over HTTP, then connects to its table. The lobby has ten tables per game and
// tells a table's players apart by their address, so the players of game g come from a loopback
// address of their own: all T matches run at once, ten to a game. A frame's latency runs from its
// sending to its arrival at another seat.
#include "benchoptions.h"

#include <optional>

namespace serverbench {

struct TableResult
{
    int completed = 0; // matches played to "e" with the totals recorded
    double framesPerSecond = 0;
    double p99Ms = 0;
    std::int64_t frames = 0;
};

// Nothing when the lobby says the table servers are off (or cannot be asked).
std::optional<TableResult> runTables(const BenchOptions& options);

} // namespace serverbench
