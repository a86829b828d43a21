#pragma once
// Pictures of the main window's popup menu and of the question before a game is left, at the
// smallest and the largest window size, in English and in Russian, in both looks.
#include <QString>

struct SharedState;

// Writes them into the folder; false when one was not written.
bool writeMenuShots(SharedState& s, const QString& folder);
