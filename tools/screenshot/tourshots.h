#pragma once
// Pictures of the tournament lobby (server on with seated players and a held seat, server off)
// and of the tournament Top Ten, in the picture look and the three plain styles, in English and
// in Russian, against the club server that BRIDGE_SERVER_URL names.
#include <QString>

struct SharedState;

// Writes them into the folder; false when one was not written.
bool writeTourShots(SharedState& s, const QString& folder);
