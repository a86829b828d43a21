#pragma once
// The deal-statistics service: the forty counters of one scored deal go up, and the forty sums
// over all players come back. Blocking, over the shared web client; no message is shown here.
#include "online/webclient.h"

#include <QString>
#include <array>

namespace online {

// R1..R40; element 0 is R1.
using DealStatCounters = std::array<int, 40>;

struct DealStatResult
{
    DealStatCounters counters{}; // as far as read, 0 beyond
    bool ok = false;
};

// One deal's counters; true when the service acknowledged them.
bool StatSend(WebClient& client, const QString& address, int gid, const DealStatCounters& counters);

// The sums from the reply: the text after the first '$' with text after it, up to '*', cut at
// single blanks; the first forty numbers in order. A token that is no number fails the reading.
DealStatResult DealStatReply(const QString& reply);
// Sets the short read time-out, then reads the sums of the game.
DealStatResult StatGetGlobal(WebClient& client, const QString& address, int gid);

} // namespace online
