// bridge-server-bench: a load test of this machine's club server. Simulated members use the web
// services; with --tables, simulated players fill tournament tables; --mode game keeps
// connections as the game does, --slow adds clients that trickle headers, --rows fills the
// tables first. Traffic goes to loopback only and stops by itself after --seconds.
#include "benchoptions.h"
#include "bodyload.h"
#include "keptload.h"
#include "memberload.h"
#include "tableload.h"

#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <thread>

namespace {

// Thousands of kept connections need as many descriptors.
void raiseDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

int portOf(const std::string& url)
{
    const auto colon = url.rfind(':');
    return colon == std::string::npos || colon < 6 ? 80 : std::atoi(url.c_str() + colon + 1);
}

// The game's read of the lobby's tables, and a score row and a chat line as the game posts them.
const std::string LobbyRead = "readtable410=0&gid=7";

std::string scoreRow(std::int64_t n)
{
    const bool chat = n % 2 == 1;
    return "gid=" + std::string(chat ? "100" : "43") + "&nick=fill" + std::to_string(n / 2) +
           "&city=Bench&country=1-001&score=" + std::string(chat ? "1" : "1000") +
           "&R7=M&R8=0&R9=%23&R10=" + (chat ? "hello*" : "%23");
}

// A new row as a member posts it after a game: a score of its own, or a line of the chat.
std::string submittedRow(std::int64_t n)
{
    const bool chat = n % 2 == 1;
    return "gid=" + std::string(chat ? "100" : "44") + "&nick=post" + std::to_string(n % 5000) +
           "&city=Bench&country=1-001&score=" + std::to_string(chat ? 1 : (n * 7919) % 100000) +
           "&R7=M&R8=0&R9=%23&R10=" + (chat ? "hello*" : "%23");
}

void fillRows(const serverbench::BenchOptions& o)
{
    serverbench::KeptLoad fill;
    fill.port = portOf(o.server);
    fill.clients = 64;
    fill.seconds = 3600;
    fill.pauseMs = 0;
    fill.numbered = [](std::int64_t n) { return serverbench::formRequest("/records", scoreRow(n)); };
    fill.limitRequests = 2 * o.rows;
    const auto r = serverbench::runKept(fill);
    std::printf("filled: %lld score rows and chat lines, %lld failed, %.0f rows/s\n",
                static_cast<long long>(r.requests), static_cast<long long>(r.failures), r.requestsPerSecond);
}

double oneKeptClient(int port, const std::string& request)
{
    serverbench::KeptLoad one;
    one.port = port;
    one.clients = 1;
    one.seconds = 5;
    one.pauseMs = 0;
    one.request = request;
    return serverbench::runKept(one).requestsPerSecond;
}

void printCeilingRatio(const serverbench::BenchOptions& o)
{
    const std::string get = "GET /get_ip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const double ceiling = oneKeptClient(o.ceilingPort, get);
    const double address = oneKeptClient(portOf(o.server), get);
    const double lobby = oneKeptClient(portOf(o.server), serverbench::formRequest("/lobby", LobbyRead));
    std::printf(
        "one kept client requests/s: ceiling %.0f, server /get_ip %.0f (ratio %.2f), server lobby read "
        "%.0f (ratio %.2f)\n",
        ceiling, address, ceiling > 0 ? address / ceiling : 0, lobby, ceiling > 0 ? lobby / ceiling : 0);
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto options = serverbench::parseBenchOptions(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "bridge-server-bench: %s\n%s", error.c_str(), serverbench::BenchUsage);
        return 2;
    }
    raiseDescriptorLimit();
    if (options->rows > 0) fillRows(*options);
    if (options->ceilingPort > 0) printCeilingRatio(*options);
    if (options->tables > 0) {
        const auto tables = serverbench::runTables(*options);
        if (tables)
            std::printf("tables: %d completed: %d frames: %lld frames/s: %.1f p99 frame ms: %.2f\n",
                        options->tables, tables->completed, static_cast<long long>(tables->frames),
                        tables->framesPerSecond, tables->p99Ms);
        else
            std::printf("table server not available\n");
    }
    // The huge bodies go out on a thread of their own while one normal client measures the server.
    serverbench::BodyResult bodies;
    std::thread bodyThread;
    if (options->mode == "bodies")
        bodyThread = std::thread([&] {
            bodies = serverbench::runBodies(portOf(options->server), options->clients, 100LL * 1024 * 1024,
                                            options->seconds);
        });
    if (options->mode != "members" || options->slowClients > 0) {
        serverbench::KeptLoad load;
        load.port = portOf(options->server);
        const bool kept = options->mode == "game" || options->mode == "records";
        load.clients = kept ? options->clients : 1;
        if (kept)
            for (const std::string& more : options->moreServers)
                load.morePorts.push_back(portOf(more));
        load.seconds = options->seconds;
        load.pauseMs = options->mode == "bodies" ? 100 : options->pauseMs;
        load.request = serverbench::formRequest("/lobby", LobbyRead);
        if (options->mode == "records")
            load.numbered = [](std::int64_t n) {
                return serverbench::formRequest("/records", submittedRow(n));
            };
        load.slowClients = options->slowClients;
        load.slowMs = options->slowMs;
        const auto r = serverbench::runKept(load);
        if (bodyThread.joinable()) {
            bodyThread.join();
            std::printf("huge bodies: %d refused: %d accepted: %d cut off without an answer: %d\n",
                        bodies.clients, bodies.refused, bodies.accepted, bodies.cut);
        }
        std::printf(
            "kept clients: %d slow clients: %d (cut off %lld times) seconds: %d pause ms: %d requests: "
            "%lld failed: %lld unanswered clients: %lld\n",
            load.clients, load.slowClients, static_cast<long long>(r.slowCut), options->seconds, load.pauseMs,
            static_cast<long long>(r.requests), static_cast<long long>(r.failures),
            static_cast<long long>(r.unanswered));
        std::printf("p50 ms: %.2f p99 ms: %.2f\n", r.p50Ms, r.p99Ms);
        std::printf("server p99 ms: %.2f requests/s: %.1f\n", r.p99Ms, r.requestsPerSecond);
        return bodies.accepted == 0 ? 0 : 1;
    }
    const serverbench::LoadResult r = serverbench::runMembers(*options);
    std::printf("set-up, not measured: %d accounts created and signed in, %lld failed, in %.1f s\n",
                options->clients, static_cast<long long>(r.setupFailures), r.setupSeconds);
    std::printf("clients: %d seconds: %d pause ms: %d requests: %lld failed: %lld\n", options->clients,
                options->seconds, options->pauseMs, static_cast<long long>(r.requests),
                static_cast<long long>(r.failures));
    std::printf("p50 ms: %.2f p99 ms: %.2f\n", r.p50Ms, r.p99Ms);
    std::printf("server p99 ms: %.2f requests/s: %.1f\n", r.p99Ms, r.requestsPerSecond);
    return 0;
}
