#pragma once
// Pictures of the statistics windows (the local and global deal statistics, the world statistics)
// in the picture look and the plain look's three caption styles, in English and in Russian, at
// 760 x 500 and 1520 x 1000. The global figures come from the club server that BRIDGE_SERVER_URL
// names; without one they show "No Connect".
#include <QString>

struct SharedState;

// Writes them into the folder; false when one was not written.
bool writeStatShots(SharedState& s, const QString& folder);
