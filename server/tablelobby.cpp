#include "tablelobby.h"

#include "storage.h"

namespace server {

std::optional<LobbySeat> lobbySeatFor(Storage& storage, int num, int seat, const QHostAddress& peer)
{
    const auto rows =
        storage.select("SELECT gid, nick, address FROM lobby_seats WHERE num = ? AND seat = ?", {num, seat});
    if (!rows) return std::nullopt;
    std::optional<LobbySeat> found;
    for (const Row& r : *rows) {
        // The lobby keeps the address as its HTTP side saw it, an IPv4 one maybe mapped to IPv6.
        if (!QHostAddress(r[2].toString()).isEqual(peer, QHostAddress::TolerantConversion)) continue;
        if (found) return std::nullopt;
        found = LobbySeat{r[0].toLongLong(), num, seat, r[1].toString()};
    }
    return found;
}

bool freeLobbySeat(Storage& storage, const LobbySeat& seat)
{
    return storage
        .change("DELETE FROM lobby_seats WHERE gid = ? AND num = ? AND seat = ? AND nick = ?",
                {seat.gid, seat.num, seat.seat, seat.nick})
        .has_value();
}

bool recordMatch(Storage& storage, qint64 gid, const std::array<QString, 4>& nicks,
                 const std::array<SeatStanding, 4>& standings)
{
    return storage.transaction([&] {
        for (std::size_t i = 0; i < nicks.size(); ++i) {
            const int result = standings[i].score;
            const int ratingStep = standings[i].ratingStep;
            const auto changed = storage.change(
                "INSERT INTO tour_players (gid, nick, score, kon, rating) VALUES (?, ?, ?, 1, ?) "
                "ON CONFLICT (gid, nick) DO UPDATE SET score = tour_players.score + excluded.score, "
                "kon = tour_players.kon + 1, rating = tour_players.rating + excluded.rating",
                {gid, nicks[i], result, ratingStep});
            if (!changed) return false;
        }
        return true;
    });
}

} // namespace server
