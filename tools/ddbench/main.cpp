// bridge-ddbench: the exact solver against libdds (one thread) on the same seeded endings, 5, 6
// and 7 cards a hand and whole deals. Per length the median, 95th percentile and slowest time of
// each, the nodes (ours) and the tricks played out by each search (libdds counts these as its
// nodes), the median of the ratios ours / libdds and the ratio of the total times; an ending slower
// than half a second is named, and any answer that differs is reported and fails.
//   bridge-ddbench [endings per length] [seed] [cards a hand ...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "engine/doubledummy.h"
#include "searchfixtures.h"

namespace {

using namespace engine;
using namespace searchtest;
using Clock = std::chrono::steady_clock;

// The value below which the given share of the times lie.
double quantile(std::vector<double> v, double share)
{
    std::sort(v.begin(), v.end());
    return v.empty()
               ? 0
               : v[std::min(v.size() - 1, static_cast<std::size_t>(share * static_cast<double>(v.size())))];
}

double median(std::vector<double> v)
{
    return quantile(std::move(v), 0.5);
}

// An ending slower than this is named on its own.
constexpr double SlowMs = 500;

double mean(const std::vector<double>& v)
{
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 29;
    std::vector<int> lengths;
    for (int i = 3; i < argc; ++i)
        lengths.push_back(std::clamp(std::atoi(argv[i]), 1, 13));
    if (lengths.empty()) lengths = {5, 6, 7, 13};
    DoubleDummy solver;
    bool agree = true;
    for (const int k : lengths) {
        Random random(seed * 100 + static_cast<std::uint64_t>(k));
        std::vector<double> ours;
        std::vector<double> theirs;
        std::vector<double> ratios;
        std::vector<double> nodes;
        std::vector<double> tricks;
        std::vector<double> theirTricks;
        for (int i = 0; i < (k == 13 ? std::max(1, count / 4) : count); ++i) {
            const Ending e = randomEnding(random, k);
            auto start = Clock::now();
            int ddsTricks = 0;
            const int expected = ddsValue(e, &ddsTricks);
            const double ddsMs = msSince(start);
            start = Clock::now();
            const std::uint64_t before = solver.nodes();
            const std::uint64_t tricksBefore = solver.tricks();
            const int got = solver.leaderTricks(handsFromLeader(e), e.trump);
            const double ourMs = msSince(start);
            nodes.push_back(static_cast<double>(solver.nodes() - before));
            tricks.push_back(static_cast<double>(solver.tricks() - tricksBefore));
            theirTricks.push_back(ddsTricks);
            if (got != expected) {
                std::fprintf(stderr, "%d cards, ending %d: %d tricks, libdds %d\n", k, i, got, expected);
                agree = false;
            }
            if (ourMs > SlowMs)
                std::fprintf(stderr, "%d cards, ending %d: slow, %.1f ms (libdds %.1f ms)\n", k, i, ourMs,
                             ddsMs);
            ours.push_back(ourMs);
            theirs.push_back(ddsMs);
            ratios.push_back(ourMs / std::max(ddsMs, 1e-3));
        }
        std::printf(
            "%2d cards: %zu endings, ours median ms %.3f p95 %.3f max %.3f (nodes median %.0f max %.0f "
            "mean %.0f, tricks mean %.0f), libdds median ms %.3f p95 %.3f max %.3f (tricks mean %.0f), "
            "ratio median %.2f total %.2f\n",
            k, ours.size(), median(ours), quantile(ours, 0.95), *std::max_element(ours.begin(), ours.end()),
            median(nodes), *std::max_element(nodes.begin(), nodes.end()), mean(nodes), mean(tricks),
            median(theirs), quantile(theirs, 0.95), *std::max_element(theirs.begin(), theirs.end()),
            mean(theirTricks), median(ratios),
            std::accumulate(ours.begin(), ours.end(), 0.0) /
                std::accumulate(theirs.begin(), theirs.end(), 0.0));
        std::fflush(stdout);
    }
    return agree ? 0 : 1;
}
