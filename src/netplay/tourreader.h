#pragma once
// What a tournament client reads from its table server: whole frames out of the byte stream,
// parsed, every one of a read in order (a deal does not end the read). A frame that does not
// parse is skipped; being whole, it leaves the next frame in step.
#include <vector>

#include "netplay/messagesplitter.h"
#include "netplay/tourframe.h"

namespace netplay {

struct TourRead
{
    std::vector<TourFrame> frames;
    int skipped = 0;
};

class TourReader
{
  public:
    TourRead feed(QByteArrayView bytes);
    qsizetype pendingSize() const { return m_splitter.pendingSize(); }

  private:
    TourSplitter m_splitter;
};

} // namespace netplay
