#pragma once
// Pictures of the club account windows: every tab of the account dialog, the passport and the
// profile editor, in the picture look and the plain look, in English and in Russian.
#include <QString>

struct SharedState;

// Writes them into the folder with the suffix in their names; false when one was not written.
bool writeAccountShots(SharedState& s, const QString& folder, const QString& suffix);
