#pragma once
// Pictures of the options dialog (every tab, both looks, in English, Russian and Chinese) and of
// the main window's menu at each of the five window sizes.
#include <QString>

struct SharedState;

// Writes them into the folder; false when one was not written.
bool writeOptionsShots(SharedState& s, const QString& folder);
