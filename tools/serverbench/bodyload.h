#pragma once
// Clients that send huge bodies at once, of every method and framing the server may meet, each
// writing until the server answers or closes: how many of them were refused, and how.
#include <cstdint>

namespace serverbench {

struct BodyResult
{
    int clients = 0;
    int refused = 0;  // answered 413 (or another 4xx) before the whole body went out
    int accepted = 0; // answered 2xx: the limit did not hold
    int cut = 0;      // closed without an answer
};

// At most `seconds` in all; each client sends up to bodyBytes.
BodyResult runBodies(int port, int perKind, std::int64_t bodyBytes, int seconds);

} // namespace serverbench
