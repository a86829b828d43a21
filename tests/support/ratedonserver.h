#pragma once
// Rated matches played on the real server as the game's client books and settles them: the
// only way a member's game record moves there.
#include "online/accountclient.h"
#include "online/ratedgame.h"

namespace servertest {

// Each match charged, then settled with the score; false once a save is refused or fails.
inline bool playRatedOnServer(online::WebClient& client, const QString& address, const QString& nick,
                              const QString& password, const QString& key, int matches, int matchScore)
{
    for (int i = 0; i < matches; ++i) {
        const online::GameResult before = online::ReadGame(client, address, nick, password, key);
        if (!before.ok ||
            !online::SaveGame(client, address, nick, password, key, online::ChargedGame(before.game)))
            return false;
        const online::GameResult charged = online::ReadGame(client, address, nick, password, key);
        const online::TQorGame settled =
            online::SettledGame(charged.game, before.game.KonL, matchScore, before.game.Score + matchScore);
        if (!charged.ok || !online::SaveGame(client, address, nick, password, key, settled)) return false;
    }
    return true;
}

} // namespace servertest
