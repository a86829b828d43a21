#pragma once
// Pictures of the local Top Ten (single and network play) and of the history window with a few
// matches and a damaged file, in both looks, in English, Russian and Chinese.
#include <QString>

struct SharedState;

// Writes them into the folder; false when one was not written.
bool writeRecordsShots(SharedState& s, const QString& folder);
