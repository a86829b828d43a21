#pragma once
// The statistics service: the world-wide totals of a game (starts, first starts, likes, the last
// like and twelve game counters), and the player's like. Blocking, over the shared web client;
// results are values, no message is shown here.
#include "online/webclient.h"

#include <QString>
#include <array>
#include <cstdint>

namespace online {

// Twelve counters numbered 1..12; element 0 is counter 1.
using LongInt12 = std::array<std::int32_t, 12>;

struct TQorStat
{
    std::int32_t GID = 0;
    std::int32_t Stat1 = 0; // starts
    std::int32_t Stat2 = 0; // first starts
    std::int32_t Stat3 = 0; // likes
    QString Stat4;          // the nick of the last like
    LongInt12 StatX{};
    std::int32_t StatY = 0;
    QString StatZ;
};

struct StatReadResult
{
    TQorStat stat;
    bool ok = false;
};

// The totals from a reply's first row; a token that is not an integer where one belongs ends the
// reading with false and the fields before it filled. A reply without a row reads as zeros.
StatReadResult StatReadReply(const QString& reply, int gid);

// Sets the short read time-out, then reads the totals of the game.
StatReadResult StatRead(WebClient& client, const QString& address, int gid);
// One like under the nick; true when the service acknowledged it.
// password: the account's own when the nick is an account ("ownpw"; none for a guest).
bool StatSendLike(WebClient& client, const QString& address, int gid, int like, const QString& nick,
                  const QString& password = QString());

} // namespace online
