// Whole seeded deals with the computer in every seat, and the time each computer card took.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "commands.h"
#include "engine/choosecard.h"
#include "options.h"
#include "playloop.h"

namespace bench {

namespace {

// The nearest-rank percentile of the sorted times.
double percentile(const std::vector<double>& sorted, int percent)
{
    if (sorted.empty()) return 0;
    const std::size_t rank = (sorted.size() * static_cast<std::size_t>(percent) + 99) / 100;
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace

int runPlay(Args args)
{
    const auto options = parseOptions(args, {"--deals", "--seed", "--threads"});
    if (!options || !options->has("--deals") || !options->has("--seed")) return UsageError;
    const int deals = options->number("--deals", 0);
    // By default as many threads as the game searches on.
    const int threads = options->number("--threads", engine::DefaultSearchThreads());
    if (deals < 1 || threads < 1 || threads > 64) return UsageError;

    PlayStats stats;
    playDeals(deals, options->seed(), threads, stats);
    if (!stats.Faults.empty()) {
        std::fputs(stats.Faults.c_str(), stderr);
        return 1;
    }
    std::vector<double> all;
    for (int trick = 1; trick <= 13; ++trick) {
        std::vector<double> ms = stats.ChooseCardMs[static_cast<std::size_t>(trick)];
        std::sort(ms.begin(), ms.end());
        all.insert(all.end(), ms.begin(), ms.end());
        std::printf("trick %2d p50 ms: %.2f p95 ms: %.2f max ms: %.2f\n", trick, percentile(ms, 50),
                    percentile(ms, 95), ms.empty() ? 0.0 : ms.back());
    }
    std::sort(all.begin(), all.end());
    std::printf("choosecard threads: %d p50 ms: %.2f p95 ms: %.2f max ms: %.2f\n", threads,
                percentile(all, 50), percentile(all, 95), all.empty() ? 0.0 : all.back());
    return 0;
}

} // namespace bench
