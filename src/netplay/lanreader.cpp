#include "netplay/lanreader.h"

namespace netplay {

LanRead LanReader::feed(QByteArrayView bytes)
{
    LanRead read;
    if (m_broken) return read;
    for (const QByteArray& text : m_splitter.feed(bytes)) {
        Parsed<LanMessage> parsed = parseLan(text);
        if (!parsed) {
            read.broken = parsed.refusal();
            break;
        }
        read.messages.push_back(*parsed);
    }
    if (!read.broken && m_splitter.overflowed()) read.broken = Refusal::WrongLength;
    m_broken = read.broken.has_value();
    return read;
}

} // namespace netplay
