#pragma once
// What both stream splitters must keep, however the reads cut the stream: the first input byte
// sets the read size, the rest is the stream. The messages as they came on the wire (`wire`
// gives back what the splitter cut off, such as a line end) and the pending bytes together are
// the stream, in order, none of them empty; each message goes to the parser.
#include "support.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace fuzz {

template <class Splitter, class Parse, class Wire>
void checkSplitter(const std::uint8_t* data, std::size_t size, Parse parse, Wire wire)
{
    if (size < 1) return;
    const qsizetype readSize = data[0] % 64 + 1;
    const QByteArray stream = bytes(data + 1, size - 1);
    Splitter splitter;
    QByteArray given;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        for (const QByteArray& message :
             splitter.feed(QByteArrayView(stream).sliced(at, std::min(readSize, stream.size() - at)))) {
            const QByteArray onWire = wire(message);
            require(!onWire.isEmpty(), "no empty message");
            given += onWire;
            parse(message);
        }
    }
    require(given.size() + splitter.pendingSize() == stream.size(), "no byte lost or doubled");
    require(stream.startsWith(given), "messages in stream order");
}

} // namespace fuzz
