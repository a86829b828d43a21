/*
 * Keeps incomplete input between reads and gives out whole messages. The line splitter searches
 * for LanLineEnd and discards lines that grow too long, while the frame splitter works out each
 * length from the first bytes.
 */
#include "netplay/messagesplitter.h"

#include "netplay/lanmessage.h"
#include "netplay/tourframe.h"

#include <utility>

namespace netplay {
namespace {

// What the length of the frame at the head of the buffer is: a byte count, or "not known yet"
// (0) while too few bytes have come to tell.
constexpr qsizetype NotKnownYet = 0;

qsizetype tourLength(QByteArrayView head)
{
    if (head.front() != 'b') return TourFrameLength;
    // A lone "b" may begin "bnext" or the deal, so the choice waits for the second byte.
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
    // Each head is a view into pending, so the used bytes are removed only after the loop.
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
    std::vector<QByteArray> messages;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf(LanLineEnd);
        const QByteArrayView part = end < 0 ? bytes : bytes.first(end);
        // Once a line is too long its bytes are only counted, which keeps m_pending within
        // LanMaxMessageLength.
        if (m_skipped > 0) {
            m_skipped += part.size();
        } else if (m_pending.size() + part.size() > LanMaxMessageLength) {
            m_skipped = m_pending.size() + part.size();
            m_pending.clear();
        } else {
            m_pending.append(part);
        }
        if (end < 0) break;
        if (m_skipped > 0) {
            ++m_dropped;
            m_skipped = 0;
        } else {
            // The exchange leaves m_pending empty for the next line; a blank line comes out as an
            // empty message.
            messages.push_back(std::exchange(m_pending, {}));
        }
        bytes = bytes.sliced(end + 1);
    }
    return messages;
}

std::vector<QByteArray> TourSplitter::feed(QByteArrayView bytes)
{
    return split(m_pending, bytes, tourLength);
}

} // namespace netplay
