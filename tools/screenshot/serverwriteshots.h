#pragma once
// Pictures of the World Top Ten submission window: in the picture look and the three plain
// headers, in English and in Russian, before a send and with the place the send gave.
#include <QString>

struct SharedState;

// Writes them into the folder; false when one was not written.
bool writeServerWriteShots(SharedState& s, const QString& folder);
