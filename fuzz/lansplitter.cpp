// The local-network game's stream splitter, fed in reads of every size.
#include "netplay/lanmessage.h"
#include "netplay/messagesplitter.h"
#include "splitter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::checkSplitter<netplay::LanSplitter>(
        data, size, [](const QByteArray& m) { netplay::parseLan(m); }, QByteArray(1, netplay::LanLineEnd),
        netplay::LanMaxMessageLength);
    return 0;
}
