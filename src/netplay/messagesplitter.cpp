#include "netplay/messagesplitter.h"

#include "netplay/lanmessage.h"
#include "netplay/tourframe.h"

namespace netplay {
namespace {

// What the length of the frame at the head of the buffer is: a byte count, or "not known yet"
// (0) while too few bytes have come to tell.
constexpr qsizetype NotKnownYet = 0;

qsizetype tourLength(QByteArrayView head)
{
    if (head.front() != 'b') return TourFrameLength;
    if (head.size() < 2) return NotKnownYet;
    return head[1] == 'n' ? TourFrameLength : DealMessageLength;
}

std::vector<QByteArray> split(QByteArray& pending, QByteArrayView bytes,
                              qsizetype (*lengthOf)(QByteArrayView))
{
    pending.append(bytes);
    std::vector<QByteArray> messages;
    qsizetype start = 0;
    while (start < pending.size()) {
        const QByteArrayView head = QByteArrayView(pending).sliced(start);
        const qsizetype length = lengthOf(head);
        if (length == NotKnownYet || length > head.size()) break;
        messages.push_back(head.first(length).toByteArray());
        start += length;
    }
    pending.remove(0, start);
    return messages;
}

} // namespace

QByteArray lanLine(QByteArrayView text)
{
    return text.toByteArray() + LanLineEnd;
}

std::vector<QByteArray> LanSplitter::feed(QByteArrayView bytes)
{
    m_pending.append(bytes);
    std::vector<QByteArray> messages;
    qsizetype start = 0;
    for (qsizetype end; (end = m_pending.indexOf(LanLineEnd, start)) >= 0; start = end + 1)
        messages.push_back(m_pending.sliced(start, end - start));
    m_pending.remove(0, start);
    return messages;
}

std::vector<QByteArray> TourSplitter::feed(QByteArrayView bytes)
{
    return split(m_pending, bytes, tourLength);
}

} // namespace netplay
