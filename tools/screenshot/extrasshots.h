#pragma once
// Pictures of the extras: the calendar beside the menu at both sizes and its pages, the support
// dialog and the about box, the advertisement dialog and the radio, both looks, English and Russian.
#include <QString>

struct SharedState;

// Writes them into the folder; false when one was not written.
bool writeExtrasShots(SharedState& state, const QString& folder);
