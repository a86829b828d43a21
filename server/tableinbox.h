#pragma once
// What one table connection has sent: its bytes cut into whole frames, however the reads split
// or merge them. A plain class over bytes, so that a fuzz target can drive it without sockets.
#include "netplay/messagesplitter.h"
#include "netplay/tourframe.h"

#include <vector>

namespace server {

struct InboxRead
{
    std::vector<netplay::TourFrame> frames; // the whole frames before any malformed one
    // A frame that does not parse or that only the table server sends: the connection is closed.
    bool malformed = false;
};

class TableInbox
{
  public:
    InboxRead feed(QByteArrayView bytes);
    // Bytes of a frame not yet whole.
    bool partial() const { return m_splitter.pendingSize() > 0; }

  private:
    netplay::TourSplitter m_splitter;
    bool m_malformed = false;
};

// The frames a client may send: the deal, "e" and "a" come from the server only.
bool clientMessage(const netplay::TourMessage& message);

} // namespace server
