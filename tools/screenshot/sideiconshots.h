#pragma once
// Pictures of the main screen with its side icons, the account lamp, the radio set and the news
// sign, at 760 x 500 and 1520 x 1000, in English and in Russian.
#include <QString>

struct SharedState;

// Writes them into the folder; false when one was not written.
bool writeSideIconShots(SharedState& state, const QString& folder);
