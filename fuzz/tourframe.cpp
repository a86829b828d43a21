// Frames of a tournament table. A frame the parser takes is built back into bytes that parse to
// the same frame.
#include "netplay/tourframe.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parsed = netplay::parseTourFrame(fuzz::bytes(data, size));
    if (!parsed) return 0;
    const QByteArray built = netplay::buildTourFrame(*parsed);
    const auto again = netplay::parseTourFrame(built);
    fuzz::require(again.ok() && *again == *parsed, "a taken frame builds back to itself");
    return 0;
}
