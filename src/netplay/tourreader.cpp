/*
 * Passes arriving bytes through the splitter, then sorts the complete frames into parsed ones and
 * a count of refusals.
 */
#include "netplay/tourreader.h"

namespace netplay {

TourRead TourReader::feed(QByteArrayView bytes)
{
    TourRead read;
    for (const QByteArray& bytesOfFrame : m_splitter.feed(bytes)) {
        Parsed<TourFrame> parsed = parseTourFrame(bytesOfFrame);
        if (parsed)
            read.frames.push_back(*parsed);
        else
            ++read.skipped;
    }
    return read;
}

} // namespace netplay
