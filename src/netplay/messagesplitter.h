#pragma once
// Per-connection buffers that cut a TCP byte stream into whole messages, however the reads split
// or merge them. Each message is then given to parseLan or parseTourFrame.
#include <vector>

#include <QByteArray>
#include <QByteArrayView>

namespace netplay {

// The local-network game marks no message ends: its fixed-length messages are cut by their
// leading letters, but a chat line has no length and runs to the end of what has arrived. Bytes
// that start no known message are given out whole, as one message for the parser to refuse.
class LanSplitter
{
  public:
    // Appends one read; returns the whole messages now complete, in order.
    std::vector<QByteArray> feed(QByteArrayView bytes);
    // Bytes of a message that has not arrived in full yet.
    qsizetype pendingSize() const { return m_pending.size(); }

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
