// What one local-network connection reads: however the bytes are cut, the reader gives the same
// messages; every message it takes builds back to the line it came as; and it breaks at the
// first line that does not parse.
#include "netplay/lanreader.h"
#include "support.h"

namespace {

netplay::LanRead readAll(QByteArrayView stream, qsizetype chunk)
{
    netplay::LanReader reader;
    netplay::LanRead all;
    for (qsizetype at = 0; at < stream.size() && !all.broken; at += chunk) {
        netplay::LanRead read = reader.feed(stream.sliced(at, std::min(chunk, stream.size() - at)));
        all.messages.insert(all.messages.end(), read.messages.begin(), read.messages.end());
        all.broken = read.broken;
    }
    fuzz::require(reader.isBroken() == all.broken.has_value(), "the reader knows when it broke");
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // The first byte chooses how the rest is cut into reads.
    const qsizetype chunk = data[0] % 16 + 1;
    const QByteArray stream = fuzz::bytes(data + 1, size - 1);

    const netplay::LanRead whole = readAll(stream, std::max<qsizetype>(stream.size(), 1));
    const netplay::LanRead cut = readAll(stream, chunk);
    fuzz::require(whole.messages == cut.messages, "the same messages however the reads fall");

    QByteArray rebuilt;
    for (const netplay::LanMessage& m : whole.messages)
        rebuilt += netplay::lanLine(netplay::buildLan(m));
    fuzz::require(stream.startsWith(rebuilt), "every message builds back to its line");
    return 0;
}
