// The tournament table's frame splitter, fed in reads of every size.
#include "netplay/messagesplitter.h"
#include "netplay/tourframe.h"
#include "splitter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::checkSplitter<netplay::TourSplitter>(
        data, size, [](const QByteArray& m) { netplay::parseTourFrame(m); },
        [](const QByteArray& m) { return m; });
    return 0;
}
