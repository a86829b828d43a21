// bridge-bench: drives the engine without a window, for checks and measurements.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"

namespace {

// One row of the table below. The text in usage starts with the subcommand's own name, because
// usage() puts just the program name in front of it.
struct Subcommand
{
    std::string_view name;
    int (*run)(bench::Args);
    std::string_view usage;
};

constexpr Subcommand subcommands[] = {
    {"score", bench::runScore, "score CONTRACT TRICKS VUL   (for example: score 4SX 10 V)"},
    {"board", bench::runBoard, "board N"},
    {"solve", bench::runSolve, "solve FILE   (lines: PBN-DEAL STRAIN LEADER)"},
    {"play", bench::runPlay, "play --deals N --seed S [--threads T]"},
    {"bid", bench::runBid, "bid --deals N --seed S"},
    {"bench", bench::runBench, "bench"},
};

int usage(std::string_view line)
{
    // A string_view need not end in a null character, so its length goes along as the precision,
    // which printf expects as an int.
    std::fprintf(stderr, "usage: bridge-bench %.*s\n", static_cast<int>(line.size()), line.data());
    return bench::UsageError;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty())
        for (const Subcommand& s : subcommands)
            if (s.name == args.front()) {
                // The name itself is dropped, so "score 4SX 10 V" reaches runScore as three
                // arguments.
                const int status = s.run(bench::Args(args).subspan(1));
                return status == bench::UsageError ? usage(s.usage) : status;
            }
    // Reached with no arguments or an unknown name; the line then reads
    // "score|board|solve|play|bid|bench ARGS...".
    std::string names;
    for (const Subcommand& s : subcommands)
        names += (names.empty() ? "" : "|") + std::string(s.name);
    return usage(names + " ARGS...");
}
