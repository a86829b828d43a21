#pragma once
// Club members as a test makes them on the real server: an account, its balance, and rated
// matches booked and settled by the same two saves the game's client sends.
#include "support/serverprocess.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace servertest {

class ServerProcess;

// The balance, or nothing for an unknown nick.
std::optional<qint64> balanceOf(ServerProcess& server, const QString& nick);
// The game record as ReadGame answers it ("$kon best rating ses konl score R1 R2$").
QByteArray gameRecord(ServerProcess& server, const QString& nick, const QString& key);

// The rating after a settled match, as the game's client computes it.
double settledRating(double kon, double matchScore, double chargedRating);

// Books a rated match and settles it with the match score; the two replies ("ok" each).
struct RatedReplies
{
    QByteArray booking, settlement;
};
RatedReplies playRatedMatch(ServerProcess& server, const QString& nick, const QString& key, int matchScore);

} // namespace servertest
