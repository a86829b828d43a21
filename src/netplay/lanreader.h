#pragma once
// What one connection of the local-network game reads: whole messages out of the byte stream,
// parsed. A line that does not parse (a field out of range, a control character in a name or
// chat line, an over-long line) is dropped without an answer; only a stream that runs on past
// the hard cap without a line end breaks the connection.
#include <optional>
#include <vector>

#include "netplay/lanmessage.h"
#include "netplay/messagesplitter.h"

namespace netplay {

struct LanRead
{
    // The good messages of this read, in order.
    std::vector<LanMessage> messages;
    // Why each dropped line of this read was refused, in order.
    std::vector<Refusal> dropped;
    // Why the connection must close, when it must.
    std::optional<Refusal> broken;
};

class LanReader
{
  public:
    LanRead feed(QByteArrayView bytes);
    bool isBroken() const { return m_broken; }

  private:
    LanSplitter m_splitter;
    int m_overlongSeen = 0;
    bool m_broken = false;
};

} // namespace netplay
