#pragma once
// Pictures of a network table in the middle of a deal with its bidding box and chat, the network
// login dialog and the wait window, at the smallest and the largest size, in English and Russian.
#include <QString>
#include <cstdint>

struct SharedState;

// Writes them into the folder, the deal shuffled from the seed; false when one was not written.
bool writeTableShots(SharedState& state, const QString& folder, std::uint64_t seed);
