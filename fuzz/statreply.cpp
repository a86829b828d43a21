// The statistics service's totals and the deal-statistics service's sums as their clients read
// them: never more than they name, and a failed reading keeps its zeros.
#include "online/dealstatclient.h"
#include "online/statclient.h"
#include "platform/cp1251.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace online;
    const QString reply = platform::fromCp1251(fuzz::bytes(data, size));

    const StatReadResult totals = StatReadReply(reply, 43);
    fuzz::require(totals.stat.GID == 43, "the game id is the one asked for");
    fuzz::require(!totals.stat.Stat4.contains(QLatin1Char(' ')) &&
                      !totals.stat.Stat4.contains(QLatin1Char('*')),
                  "the last like is one token of the row");
    if (!reply.contains(QLatin1Char('$'))) fuzz::require(totals.ok, "a reply without a row reads as zeros");

    const DealStatResult sums = DealStatReply(reply);
    if (!sums.ok && !reply.contains(QLatin1Char('$')))
        for (int v : sums.counters)
            fuzz::require(v == 0, "nothing is read without a payload");
    return 0;
}
