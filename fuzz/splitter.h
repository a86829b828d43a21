#pragma once
// What both stream splitters must keep, however the reads cut the stream: the first input byte
// sets the read size, the rest is the stream. The messages (each with the line end it was cut at,
// where the framing has one) and the pending bytes together are the stream, in order; each
// message goes to the parser. Fixed-length frames are never empty; a line may be.
#include "support.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace fuzz {

template <class Splitter, class Parse>
void checkSplitter(const std::uint8_t* data, std::size_t size, Parse parse, const QByteArray& lineEnd = {})
{
    if (size < 1) return;
    const qsizetype readSize = data[0] % 64 + 1;
    const QByteArray stream = bytes(data + 1, size - 1);
    Splitter splitter;
    QByteArray given;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        for (const QByteArray& message :
             splitter.feed(QByteArrayView(stream).sliced(at, std::min(readSize, stream.size() - at)))) {
            require(!lineEnd.isEmpty() || !message.isEmpty(), "no empty frame");
            require(lineEnd.isEmpty() || !message.contains(lineEnd), "no line end inside a line");
            given += message + lineEnd;
            parse(message);
        }
    }
    require(given.size() + splitter.pendingSize() == stream.size(), "no byte lost or doubled");
    require(stream.startsWith(given), "messages in stream order");
}

} // namespace fuzz
