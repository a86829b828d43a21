// What one local-network connection reads: however the bytes are cut, the reader gives the same
// messages; they are the stream's whole lines that parse, in order, each building back to the
// line it came as; every other line is dropped, and only a line past the hard cap breaks it.
#include "netplay/lanreader.h"
#include "netplay/messagesplitter.h"

#include "support.h"
#include <QList>
#include <vector>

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

    std::vector<QByteArray> parsing;
    const QList<QByteArray> lines = stream.split(netplay::LanLineEnd);
    for (qsizetype k = 0; k + 1 < lines.size(); ++k)
        if (lines[k].size() <= netplay::LanMaxMessageLength && netplay::parseLan(lines[k]))
            parsing.push_back(lines[k]);
    fuzz::require(!whole.broken, "no input this short breaks the connection");
    fuzz::require(whole.messages.size() == parsing.size(), "every line that parses is taken, no other");
    for (std::size_t k = 0; k < parsing.size() && k < whole.messages.size(); ++k)
        fuzz::require(netplay::buildLan(whole.messages[k]) == parsing[k],
                      "every message builds back to its line");
    return 0;
}
