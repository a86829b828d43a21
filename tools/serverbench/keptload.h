#pragma once
// Clients that keep their connections as the game's own client does: one request, a pause, the
// next request on the same connection. Thousands of them on one event loop; each connects from
// a loopback address of a group of its own, so that no address holds more than a server allows.
// Slow clients trickle header lines beside them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace serverbench {

struct KeptLoad
{
    int port = 0;
    std::vector<int> morePorts; // more processes of the same club: the clients take them in turn
    int clients = 1;
    int seconds = 10;
    int pauseMs = 2000;
    int perAddress = 50; // clients sharing one source address
    std::string request; // the whole HTTP request each client sends, again and again
    // When set, the n-th request of the run in place of request.
    std::function<std::string(std::int64_t)> numbered;
    int slowClients = 0;
    int slowMs = 3000;
    std::int64_t limitRequests = 0; // stop after this many replies in all; 0: by time only
};

struct KeptResult
{
    std::int64_t requests = 0;   // replies received with status 200
    std::int64_t failures = 0;   // other statuses, broken connections, time-outs
    std::int64_t unanswered = 0; // clients that never got a reply
    std::int64_t slowCut = 0;    // slow connections the server closed
    double p50Ms = 0;
    double p99Ms = 0;
    double requestsPerSecond = 0;
};

KeptResult runKept(const KeptLoad& load);
// A POST of a form body to the path, as the game's client sends it.
std::string formRequest(const std::string& path, const std::string& body);

} // namespace serverbench
