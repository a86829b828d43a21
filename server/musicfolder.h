#pragma once
// /musik/NAME: the music player's folder. "_playlist.html" is the folder's own page when it holds
// one, else the list of its tracks ("Artist~Song.mp3", underscores for blanks), one a line.
#include "reply.h"

namespace server {

// The play list of the folder's tracks, in name order, UTF-8.
QByteArray playList(const QString& folder);
// The play list or one track; 400 for a name that is no plain track name.
Reply musicReply(const QString& folder, const QString& name);

} // namespace server
