// Reply bodies of the statistics service as StatRead picks them apart: the totals of the first
// row, with the game id kept whatever the reply holds.
#include "online/statclient.h"
#include "platform/cp1251.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString reply = platform::fromCp1251(fuzz::bytes(data, size));
    const online::StatResult r = online::statOfReply(reply, 43);
    fuzz::require(r.stat.GID == 43, "the game id is the one read");
    fuzz::require(!r.stat.Stat4.contains(QLatin1Char(' ')) && !r.stat.StatZ.contains(QLatin1Char(' ')),
                  "a text token holds no blank");
    return 0;
}
