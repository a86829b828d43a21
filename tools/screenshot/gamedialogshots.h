#pragma once
// Pictures of the small game dialogs (card speed, end of a cycle, general score, zoning map) over
// the main window at its smallest and largest size, in both looks, in English and Russian.
#include <QString>

struct SharedState;

// Writes them into the folder; false when one was not written.
bool writeGameDialogShots(SharedState& s, const QString& folder);
