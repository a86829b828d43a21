// Messages of the local-network game. A message the parser takes is built back into bytes that
// parse to the same message.
#include "netplay/lanmessage.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parsed = netplay::parseLan(fuzz::bytes(data, size));
    if (!parsed) return 0;
    const auto again = netplay::parseLan(netplay::buildLan(*parsed));
    fuzz::require(again.ok() && *again == *parsed, "a taken message builds back to itself");
    return 0;
}
