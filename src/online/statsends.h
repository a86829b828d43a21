#pragma once
// The two reports of the program to the statistics service: a start at every launch and the
// twelve counter increments of each finished match. Blocking, over the shared web client; a
// failure is only the false result, never a message.
#include "online/statclient.h"

namespace online {

// The game id every report carries.
inline constexpr int StatGameCode = 43;

// A program start; first: the first start on this machine that the service acknowledged.
bool StatSendStarts(WebClient& client, const QString& address, int gid, bool first);
// The increments of one finished match.
bool StatSendCounters(WebClient& client, const QString& address, int gid, const LongInt12& counters);

} // namespace online
