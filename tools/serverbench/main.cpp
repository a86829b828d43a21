// bridge-server-bench: a load test of this machine's club server. Simulated members use the web
// services; with --tables, simulated players fill tournament tables. Traffic goes to loopback
// only and stops by itself after --seconds.
#include "benchoptions.h"
#include "memberload.h"
#include "tableload.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string error;
    const auto options = serverbench::parseBenchOptions(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "bridge-server-bench: %s\n%s", error.c_str(), serverbench::BenchUsage);
        return 2;
    }
    if (options->tables > 0) {
        const auto tables = serverbench::runTables(*options);
        if (tables)
            std::printf("tables: %d completed: %d frames: %lld frames/s: %.1f p99 frame ms: %.2f\n",
                        options->tables, tables->completed, static_cast<long long>(tables->frames),
                        tables->framesPerSecond, tables->p99Ms);
        else
            std::printf("table server not available\n");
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
