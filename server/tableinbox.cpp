#include "tableinbox.h"

namespace server {

bool clientMessage(const netplay::TourMessage& message)
{
    return !std::holds_alternative<netplay::Deal>(message) &&
           !std::holds_alternative<netplay::TourMatchOver>(message) &&
           !std::holds_alternative<netplay::TourPlayerLeft>(message);
}

InboxRead TableInbox::feed(QByteArrayView bytes)
{
    InboxRead read;
    // After a malformed frame nothing more of this connection counts.
    read.malformed = m_malformed;
    if (m_malformed) return read;
    for (const QByteArray& bytesOfFrame : m_splitter.feed(bytes)) {
        const netplay::Parsed<netplay::TourFrame> frame = netplay::parseTourFrame(bytesOfFrame);
        if (!frame || !clientMessage(frame->message)) {
            m_malformed = read.malformed = true;
            break;
        }
        read.frames.push_back(*frame);
    }
    return read;
}

} // namespace server
