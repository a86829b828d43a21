#pragma once
// Pictures of the World Top Ten window and the games chat, filled by a bridge-server of their
// own: in the picture look and the three plain styles, in English and in Russian, at the
// smallest and the largest window size.
#include <QString>

struct SharedState;

// Writes them into the folder; false when one was not written or the server did not start.
bool writeClubTableShots(SharedState& s, const QString& folder);
