// A table connection's bytes as the table server cuts them into frames. The first input byte sets
// the read size, the rest is the stream. However the reads cut it, the inbox gives the frames that
// the whole stream holds, in order, up to the first malformed one or one only the server may send,
// and after that nothing.
#include "tableinbox.h"
#include "support.h"

#include <vector>

namespace {

// The frames of the whole stream read at once, and whether a malformed one ended them.
server::InboxRead wholeStream(const QByteArray& stream)
{
    server::InboxRead whole;
    netplay::TourSplitter splitter;
    for (const QByteArray& bytes : splitter.feed(stream)) {
        const auto frame = netplay::parseTourFrame(bytes);
        if (!frame || !server::clientMessage(frame->message)) {
            whole.malformed = true;
            break;
        }
        whole.frames.push_back(*frame);
    }
    return whole;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const qsizetype readSize = data[0] % 64 + 1;
    const QByteArray stream = fuzz::bytes(data + 1, size - 1);
    server::TableInbox inbox;
    std::vector<netplay::TourFrame> frames;
    bool malformed = false;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        const server::InboxRead read =
            inbox.feed(QByteArrayView(stream).sliced(at, std::min(readSize, stream.size() - at)));
        fuzz::require(!malformed || (read.malformed && read.frames.empty()),
                      "nothing after a malformed frame");
        for (const netplay::TourFrame& f : read.frames) {
            fuzz::require(server::clientMessage(f.message), "only frames a client may send");
            frames.push_back(f);
        }
        malformed = read.malformed;
    }
    const server::InboxRead whole = wholeStream(stream);
    fuzz::require(frames == whole.frames, "the frames of the whole stream, however it is read");
    fuzz::require(malformed == whole.malformed, "malformed where the whole stream is");
    return 0;
}
