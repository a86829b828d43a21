#pragma once
// The subcommands of bridge-bench, one group per file. Each takes the arguments after its name
// and returns the exit status; UsageError makes main print the subcommand's usage line.
#include <span>
#include <string_view>

namespace bench {

using Args = std::span<const std::string_view>;
constexpr int UsageError = 2;

// rules.cpp
int runScore(Args args);
int runBoard(Args args);

// search.cpp, play.cpp, bid.cpp: the computer players.
int runSolve(Args args);
int runBench(Args args);
int runPlay(Args args);
int runBid(Args args);

} // namespace bench
