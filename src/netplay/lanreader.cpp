/*
 * Sorts one read into parsed messages and refusals, and answers with nothing once the stream is
 * broken.
 */
#include "netplay/lanreader.h"

namespace netplay {

LanRead LanReader::feed(QByteArrayView bytes)
{
    LanRead read;
    if (m_broken) return read;
    for (const QByteArray& text : m_splitter.feed(bytes)) {
        Parsed<LanMessage> parsed = parseLan(text);
        if (parsed)
            read.messages.push_back(*parsed);
        else
            read.dropped.push_back(parsed.refusal());
    }
    // The count includes a line still arriving, so m_overlongSeen stops later reads from reporting
    // that line again.
    for (; m_overlongSeen < m_splitter.droppedLines(); ++m_overlongSeen)
        read.dropped.push_back(Refusal::WrongLength);
    if (m_splitter.runaway()) read.broken = Refusal::WrongLength;
    m_broken = read.broken.has_value();
    return read;
}

} // namespace netplay
