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
// The longest message is the deal: more bytes without a line feed come from no peer of ours.
constexpr qsizetype LanMaxMessageLength = DealMessageLength;

// A message text as it goes on the wire.
QByteArray lanLine(QByteArrayView text);

// Cuts the stream at the line feeds and gives out each message's text without its line feed.
class LanSplitter
{
  public:
    // Appends one read; returns the whole messages now complete, in order.
    std::vector<QByteArray> feed(QByteArrayView bytes);
    // Bytes of a message that has not arrived in full yet.
    qsizetype pendingSize() const { return m_pending.size(); }
    // More than LanMaxMessageLength bytes came without a line feed.
    bool overflowed() const { return m_pending.size() > LanMaxMessageLength; }

  private:
    QByteArray m_pending;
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
