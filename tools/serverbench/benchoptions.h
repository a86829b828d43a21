#pragma once
// The command line of bridge-server-bench.
#include <optional>
#include <string>
#include <vector>

namespace serverbench {

struct BenchOptions
{
    std::string server = "http://127.0.0.1:8080"; // the web services, without a trailing '/'
    // More processes of the same club (--server given again): the members take them in turn.
    std::vector<std::string> moreServers;
    int tablePort = 8100; // table n is at tablePort + n
    int clients = 100;
    int seconds = 10;
    int tables = 0;     // 0: the web services only
    int pauseMs = 1000; // a member's pause between two requests
    // "members": one curl handle per member, a fresh connection per request; "game": kept
    // connections as the game's own client keeps them (one request, a pause, the next one);
    // "records": kept connections as "game", each posting a score row or a chat line;
    // "bodies": huge bodies of every method and framing at once.
    std::string mode = "members";
    int slowClients = 0; // connections beside the load that send a header line every slowMs
    int slowMs = 3000;
    long long rows = 0;  // first fill the score tables and the chat with this many rows
    int ceilingPort = 0; // a bare server (bridge-http-ceiling): print one kept client's ratio to it
};

// The web services member i uses: the servers given, in turn.
const std::string& memberServer(const BenchOptions& options, int index);

// Nothing, with the reason in error, for an unknown option or a bad value. Only loopback
// servers are taken: the bench is a load test of this machine's own server.
std::optional<BenchOptions> parseBenchOptions(int argc, char** argv, std::string* error);
extern const char* const BenchUsage;

} // namespace serverbench
