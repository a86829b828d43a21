#pragma once
// The command line of bridge-server-bench.
#include <optional>
#include <string>

namespace serverbench {

struct BenchOptions
{
    std::string server = "http://127.0.0.1:8080"; // the web services, without a trailing '/'
    int tablePort = 8100;                         // table n is at tablePort + n
    int clients = 100;
    int seconds = 10;
    int tables = 0;     // 0: the web services only
    int pauseMs = 1000; // a member's pause between two requests
    // "members": one curl handle per member, a fresh connection per request; "game": kept
    // connections as the game's own client keeps them (one request, a pause, the next one);
    // "bodies": huge bodies of every method and framing at once.
    std::string mode = "members";
    int slowClients = 0; // connections beside the load that send a header line every slowMs
    int slowMs = 3000;
    long long rows = 0;  // first fill the score tables and the chat with this many rows
    int ceilingPort = 0; // a bare server (bridge-http-ceiling): print one kept client's ratio to it
};

// Nothing, with the reason in error, for an unknown option or a bad value. Only loopback
// servers are taken: the bench is a load test of this machine's own server.
std::optional<BenchOptions> parseBenchOptions(int argc, char** argv, std::string* error);
extern const char* const BenchUsage;

} // namespace serverbench
