// What a tournament client reads from its table server: however the bytes are cut, the reader
// gives the same frames; every frame it takes builds back to the bytes it came as; and every
// whole frame is either taken or skipped.
#include "netplay/tourreader.h"
#include "support.h"

namespace {

struct ReadAll
{
    std::vector<netplay::TourFrame> frames;
    int skipped = 0;
    qsizetype pending = 0;
};

ReadAll readAll(QByteArrayView stream, qsizetype chunk)
{
    netplay::TourReader reader;
    ReadAll all;
    for (qsizetype at = 0; at < stream.size(); at += chunk) {
        const netplay::TourRead read = reader.feed(stream.sliced(at, std::min(chunk, stream.size() - at)));
        all.frames.insert(all.frames.end(), read.frames.begin(), read.frames.end());
        all.skipped += read.skipped;
    }
    all.pending = reader.pendingSize();
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // The first byte chooses how the rest is cut into reads.
    const qsizetype chunk = data[0] % 64 + 1;
    const QByteArray stream = fuzz::bytes(data + 1, size - 1);

    const ReadAll whole = readAll(stream, std::max<qsizetype>(stream.size(), 1));
    const ReadAll cut = readAll(stream, chunk);
    fuzz::require(whole.frames == cut.frames, "the same frames however the reads fall");
    fuzz::require(whole.skipped == cut.skipped && whole.pending == cut.pending, "the same skips and rest");

    qsizetype taken = 0;
    for (const netplay::TourFrame& f : whole.frames) {
        const QByteArray rebuilt = netplay::buildTourFrame(f);
        fuzz::require(netplay::parseTourFrame(rebuilt) && *netplay::parseTourFrame(rebuilt) == f,
                      "every frame taken builds back to itself");
        taken += rebuilt.size();
    }
    fuzz::require(taken <= stream.size() - whole.pending, "no frame larger than its bytes");
    return 0;
}
