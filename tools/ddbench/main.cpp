// bridge-ddbench: the exact solver against libdds (one thread) on the same seeded endings, 5, 6
// and 7 cards a hand and whole deals. Per length the median time of each, the median of the
// ratios ours / libdds and the slowest of ours; any answer that differs is reported and fails.
//   bridge-ddbench [endings per length] [seed]
#include <dds/dll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/doubledummy.h"
#include "engine/random.h"
#include "engine/sorthand.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

struct Ending
{
    std::array<SearchHand, 4> hands{}; // in play order from the leader
    Strain trump = Strain::NoTrump;
};

Ending randomEnding(Random& random, int k)
{
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = i + 1;
    for (int i = 51; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(random.below(i + 1))]);
    Ending e;
    e.trump = static_cast<Strain>(1 + random.below(5));
    for (int h = 0; h < 4; ++h) {
        for (int c = 1; c <= k; ++c)
            e.hands[static_cast<std::size_t>(h)][c] =
                Card::fromIndex(deck[static_cast<std::size_t>(h * k + c - 1)]);
        SortHand(e.hands[static_cast<std::size_t>(h)], nullptr, e.trump);
    }
    return e;
}

// libdds: suits 0 spades .. 3 clubs, 4 no trump; the leader is its hand 0.
int ddsSuit(Suit s)
{
    switch (s) {
    case Suit::Spades:
        return 0;
    case Suit::Hearts:
        return 1;
    case Suit::Diamonds:
        return 2;
    default:
        return 3;
    }
}

int ddsTricks(const Ending& e)
{
    ::deal dl{};
    dl.trump = e.trump == Strain::NoTrump ? 4 : ddsSuit(suitOf(e.trump));
    dl.first = 0;
    for (int h = 0; h < 4; ++h)
        for (const Card c : e.hands[static_cast<std::size_t>(h)])
            if (c.isCard()) dl.remainCards[h][ddsSuit(c.suit())] |= 1u << (c.rankValue() + 1);
    futureTricks ft{};
    return SolveBoard(dl, -1, 1, 1, &ft, 0) == RETURN_NO_FAULT ? ft.score[0] : -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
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
    SetResources(1000, 1);
    DoubleDummy solver;
    bool agree = true;
    for (const int k : {5, 6, 7, 13}) {
        Random random(seed * 100 + static_cast<std::uint64_t>(k));
        std::vector<double> ours;
        std::vector<double> theirs;
        std::vector<double> ratios;
        std::vector<double> nodes;
        for (int i = 0; i < (k == 13 ? std::max(1, count / 4) : count); ++i) {
            const Ending e = randomEnding(random, k);
            auto start = Clock::now();
            const int expected = ddsTricks(e);
            const double ddsMs = msSince(start);
            start = Clock::now();
            const std::uint64_t before = solver.nodes();
            const int got = solver.leaderTricks(e.hands, e.trump);
            const double ourMs = msSince(start);
            nodes.push_back(static_cast<double>(solver.nodes() - before));
            if (got != expected) {
                std::fprintf(stderr, "%d cards, ending %d: %d tricks, libdds %d\n", k, i, got, expected);
                agree = false;
            }
            ours.push_back(ourMs);
            theirs.push_back(ddsMs);
            ratios.push_back(ourMs / std::max(ddsMs, 1e-3));
        }
        std::printf("%2d cards: %zu endings, ours median ms %.3f max %.3f (median nodes %.0f), libdds median "
                    "ms %.3f, ratio median %.2f\n",
                    k, ours.size(), median(ours), *std::max_element(ours.begin(), ours.end()), median(nodes),
                    median(theirs), median(ratios));
        std::fflush(stdout);
    }
    return agree ? 0 : 1;
}
