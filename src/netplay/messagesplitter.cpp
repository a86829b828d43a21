#include "netplay/messagesplitter.h"

#include "netplay/lanmessage.h"
#include "netplay/tourframe.h"

namespace netplay {
namespace {

// What the length of the message at the head of the buffer is: a byte count, the whole buffer
// (a chat line, or bytes that start no message), or "not known yet" (0) while too few bytes
// have come to tell.
constexpr qsizetype WholeBuffer = -1;
constexpr qsizetype NotKnownYet = 0;

qsizetype lanLength(QByteArrayView head)
{
    const auto startsAs = [head](QByteArrayView word) {
        const qsizetype n = std::min(head.size(), word.size());
        return head.first(n) == word.first(n);
    };
    switch (head.front()) {
    case 'q':
        return startsAs("qor") ? LanHelloLength : WholeBuffer;
    case 'c':
        if (!startsAs("connect")) return WholeBuffer;
        if (head.size() < 8) return NotKnownYet;
        if (head[7] == '2') return LanWelcomeLength;
        return head[7] == '3' || head[7] == '4' ? LanRosterLength : WholeBuffer;
    case 'b':
        return DealMessageLength;
    case 'h':
        return MoveRecordLength;
    case 'a':
        return startsAs("abort") ? LanAbortLength : WholeBuffer;
    case 's':
        // A chat line has no end mark: it is the sender's digit and whatever else has come.
        return head.size() < 3 ? NotKnownYet : WholeBuffer;
    default:
        return WholeBuffer;
    }
}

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
        qsizetype length = lengthOf(head);
        if (length == WholeBuffer) length = head.size();
        if (length == NotKnownYet || length > head.size()) break;
        messages.push_back(head.first(length).toByteArray());
        start += length;
    }
    pending.remove(0, start);
    return messages;
}

} // namespace

std::vector<QByteArray> LanSplitter::feed(QByteArrayView bytes)
{
    return split(m_pending, bytes, lanLength);
}

std::vector<QByteArray> TourSplitter::feed(QByteArrayView bytes)
{
    return split(m_pending, bytes, tourLength);
}

} // namespace netplay
