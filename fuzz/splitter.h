#pragma once
// What both stream splitters must keep, however the reads cut the stream: the first input byte
// sets the read size, the rest is the stream. The messages (each with the line end it was cut at,
// where the framing has one) and the pending bytes together are the stream, in order; each
// message goes to the parser. Fixed-length frames are never empty; a line may be. Where lines
// have a longest length, the longer ones are dropped and counted, and only they.
#include "support.h"

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace fuzz {

template <class Splitter, class Parse>
void checkSplitter(const std::uint8_t* data, std::size_t size, Parse parse, const QByteArray& lineEnd = {},
                   qsizetype longestLine = 0)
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
    if constexpr (requires { splitter.droppedLines(); }) {
        QByteArray fitting;
        int dropped = 0;
        const QList<QByteArray> lines = stream.split(lineEnd.front());
        for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
            if (lines[k].size() > longestLine)
                ++dropped;
            else
                fitting += lines[k] + lineEnd;
        }
        const bool tailDropped = lines.last().size() > longestLine;
        require(given == fitting, "exactly the lines that fit, in stream order");
        require(splitter.pendingSize() == (tailDropped ? 0 : lines.last().size()), "the unended line kept");
        require(splitter.droppedLines() == dropped + (tailDropped ? 1 : 0), "every long line counted");
    } else {
        require(given.size() + splitter.pendingSize() == stream.size(), "no byte lost or doubled");
        require(stream.startsWith(given), "messages in stream order");
    }
}

} // namespace fuzz
