#pragma once
// The statistics service: the world-wide counters of each game (starts, first starts, likes and
// twelve game counters). Each operation is one blocking request on the shared client; a failure
// comes back in the result and nothing here shows a message.
#include "online/webclient.h"

#include <QString>
#include <array>
#include <cstdint>

namespace online {

// Twelve counters, numbered 1 to 12 on the wire (index 0 is "R1").
using LongInt12 = std::array<std::int32_t, 12>;

// The totals of one game.
struct TQorStat
{
    std::int32_t GID = 0;
    std::int32_t Stat1 = 0; // starts
    std::int32_t Stat2 = 0; // first starts
    std::int32_t Stat3 = 0; // likes
    QString Stat4;
    LongInt12 StatX{};
    std::int32_t StatY = 0;
    QString StatZ;
};

struct StatResult
{
    bool ok = false;
    TQorStat stat; // GID and what the reply filled before a failure; zeros and empty texts else
};

// The game id every send carries.
inline constexpr int StatGameCode = 43;

// The totals of the first row of the reply; sets the short read time-out first.
StatResult StatRead(WebClient& client, const QString& address, int gid);
// A program start; first: the first start on this machine that the service acknowledged.
bool StatSendStarts(WebClient& client, const QString& address, int gid, bool first);
bool StatSendLike(WebClient& client, const QString& address, int gid, const QString& nick);
// The increments of one finished match.
bool StatSendCounters(WebClient& client, const QString& address, int gid, const LongInt12& counters);

// The picking of a StatRead reply, apart for the fuzz target.
StatResult statOfReply(const QString& reply, int gid);

} // namespace online
