#pragma once
// What one connection of the local-network game reads: whole messages out of the byte stream,
// parsed. The first message that does not parse (a field out of range, a control character in a
// name or chat line), or a stream that runs on without a line end, breaks the connection.
#include <optional>
#include <vector>

#include "netplay/lanmessage.h"
#include "netplay/messagesplitter.h"

namespace netplay {

struct LanRead
{
    // The good messages of this read, in order, up to the first bad one.
    std::vector<LanMessage> messages;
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
    bool m_broken = false;
};

} // namespace netplay
