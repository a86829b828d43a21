#include "descriptors.h"

#include <algorithm>
#include <sys/resource.h>

namespace server {
namespace {

// Beside the database connections: standard streams, the listeners, the table thread's and the
// writer's connections, files being served, the libraries' own descriptors.
constexpr int FixedReserve = 64;
// The tables need four sockets a match; a tenth of what is left serves thousands of players.
constexpr int TableShareDivisor = 10;
constexpr int TablesAtLeast = 16;

} // namespace

int raiseDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    // An unlimited hard limit still leaves select()-free code bounded by the kernel's own cap.
    return limit.rlim_cur == RLIM_INFINITY ? 1 << 20 : int(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}

DescriptorBudget descriptorBudget(int limit, int databaseConnections)
{
    const int spare = std::max(0, limit - FixedReserve - 2 * databaseConnections);
    DescriptorBudget b;
    b.tables = std::max(std::min(TablesAtLeast, spare / 2), spare / TableShareDivisor);
    b.http = std::max(1, spare - b.tables);
    return b;
}

} // namespace server
