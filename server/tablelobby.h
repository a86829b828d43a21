#pragma once
// The lobby's rows as the table server reads and frees them, and the standings a finished match
// adds to. Shared with the lobby service through the storage only.
#include <QHostAddress>
#include <QString>

#include "tablematch.h"
#include <array>
#include <optional>

namespace server {

class Storage;

struct LobbySeat
{
    qint64 gid = 0;
    int num = 0;
    int seat = 0;
    QString nick;
};

// The seat of table num that the lobby gave to a player at this address; nothing when it gave
// none, or when two games hold such a seat and the connection cannot tell which it means.
std::optional<LobbySeat> lobbySeatFor(Storage& storage, int num, int seat, const QHostAddress& peer);

// The row of that player, if it is still there.
bool freeLobbySeat(Storage& storage, const LobbySeat& seat);

// Each nick's standing takes the match's score, one game more and its rating step. One
// transaction for the four.
bool recordMatch(Storage& storage, qint64 gid, const std::array<QString, 4>& nicks,
                 const std::array<SeatStanding, 4>& standings);

} // namespace server
