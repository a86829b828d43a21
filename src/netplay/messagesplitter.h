#pragma once
// Per-connection buffers that cut a TCP byte stream into whole messages, however the reads split
// or merge them. Each message is then given to parseLan or parseTourFrame.
#include <vector>

#include <QByteArray>
#include <QByteArrayView>

#include "netplay/dealmessage.h"

namespace netplay {

// Every message of the local-network game ends with one line feed, which is not part of its
// text; a chat line loses its control characters before it is sent, so no text holds one.
constexpr char LanLineEnd = '\n';
// The longest message is the deal: a longer line is no message of ours and is dropped as it
// comes, never kept. A line that runs on past the hard cap comes from no peer at all.
constexpr qsizetype LanMaxMessageLength = DealMessageLength;
constexpr qsizetype LanHardLineCap = 4 * 1024 * 1024;

// A message text as it goes on the wire.
QByteArray lanLine(QByteArrayView text);

// Cuts the stream at the line feeds and gives out each message's text without its line feed;
// lines longer than LanMaxMessageLength are counted and dropped.
class LanSplitter
{
  public:
    // Appends one read; returns the whole messages now complete, in order.
    std::vector<QByteArray> feed(QByteArrayView bytes);
    // Bytes of a message that has not arrived in full yet.
    qsizetype pendingSize() const { return m_pending.size(); }
    // Over-long lines dropped so far, the one still coming included.
    int droppedLines() const { return m_dropped + (m_skipped > 0 ? 1 : 0); }
    // The line now coming has run on past LanHardLineCap.
    bool runaway() const { return m_skipped > LanHardLineCap; }

  private:
    QByteArray m_pending;
    // Bytes of the over-long line now being dropped.
    qsizetype m_skipped = 0;
    int m_dropped = 0;
};

// Tournament frames are 50 bytes; the server's deal, which begins with "b" but not "bn", is 209.
class TourSplitter
{
  public:
    std::vector<QByteArray> feed(QByteArrayView bytes);
    qsizetype pendingSize() const { return m_pending.size(); }

  private:
    QByteArray m_pending;
};

} // namespace netplay
