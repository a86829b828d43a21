// The computer's play from the command line: exact trick counts of PBN deals by the double-dummy
// solver, and the node-count signature of the play search over a fixed set of positions.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands.h"
#include "engine/doubledummy.h"
#include "engine/pbn.h"
#include "playloop.h"

namespace bench {

namespace {

using namespace engine;

// A PBN deal line with its strain and leader is under 80 characters; a longer one is refused
// before it is read on, so that a file without line ends cannot fill the memory.
constexpr std::size_t MaxSolveLineLength = 256;

enum class LineRead { Line, End, TooLong };

// One line without its LF; End when nothing is left.
LineRead readSolveLine(std::istream& in, std::string& text)
{
    text.clear();
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '\n') return LineRead::Line;
        if (text.size() == MaxSolveLineLength) return LineRead::TooLong;
        text.push_back(static_cast<char>(c));
    }
    return text.empty() ? LineRead::End : LineRead::Line;
}

struct SolveLine
{
    PbnDeal deal;
    Strain strain = Strain::NoTrump;
    Seat leader = Seat::North;
};

// "DEAL STRAIN LEADER", the deal being the PBN text with its blanks.
std::optional<SolveLine> parseSolveLine(std::string_view text, std::string& error)
{
    const auto leaderAt = text.rfind(' ');
    const auto strainAt = leaderAt == std::string_view::npos ? leaderAt : text.rfind(' ', leaderAt - 1);
    if (strainAt == std::string_view::npos || strainAt == 0) {
        error = "expected DEAL STRAIN LEADER";
        return std::nullopt;
    }
    const std::string_view strain = text.substr(strainAt + 1, leaderAt - strainAt - 1);
    const std::string_view leader = text.substr(leaderAt + 1);
    SolveLine line;
    if (strain.size() != 1 || !StrainFromLetter(strain[0])) {
        error = "the strain must be one of S H D C N";
        return std::nullopt;
    }
    if (leader.size() != 1 || !SeatFromLetter(leader[0])) {
        error = "the leader must be one of N E S W";
        return std::nullopt;
    }
    const auto deal = ParsePbnDeal(text.substr(0, strainAt), error);
    if (!deal) return std::nullopt;
    line.deal = *deal;
    line.strain = *StrainFromLetter(strain[0]);
    line.leader = *SeatFromLetter(leader[0]);
    return line;
}

// The tricks North-South take with best play by all four hands.
int northSouthTricks(DoubleDummy& solver, const SolveLine& line)
{
    std::array<SearchHand, 4> hands{};
    for (int i = 0; i < 4; ++i)
        hands[static_cast<std::size_t>(i)] = line.deal.Hands[nextSeat(line.leader, i)];
    const int leaders = solver.leaderTricks(hands, line.strain);
    const bool northSouthLead = line.leader == Seat::North || line.leader == Seat::South;
    return northSouthLead ? leaders : line.deal.CardsPerHand - leaders;
}

} // namespace

int runSolve(Args args)
{
    if (args.size() != 1) return UsageError;
    const std::string path(args[0]);
    // Checked before the open: a folder would read as empty, a pipe would block the open.
    std::error_code code;
    const auto type = std::filesystem::status(path, code).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
        std::fprintf(stderr, "%s is not a regular file\n", path.c_str());
        return UsageError;
    }
    std::ifstream file{path};
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return UsageError;
    }
    std::vector<SolveLine> lines;
    std::string text;
    for (int number = 1;; ++number) {
        const LineRead read = readSolveLine(file, text);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            std::fprintf(stderr, "line %d: longer than %zu characters\n", number, MaxSolveLineLength);
            return UsageError;
        }
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::string error;
        const auto line = parseSolveLine(text, error);
        if (!line) {
            std::fprintf(stderr, "line %d: %s\n", number, error.c_str());
            return UsageError;
        }
        lines.push_back(*line);
    }
    const auto start = std::chrono::steady_clock::now();
    DoubleDummy solver;
    for (const SolveLine& line : lines)
        std::printf("%d\n", northSouthTricks(solver, line));
    std::fflush(stdout);
    std::fprintf(stderr, "%.3f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}

int runBench(Args args)
{
    if (!args.empty()) return UsageError;
    // The signature: every computer card of a few seeded deals, one thread, the same seed.
    const auto start = std::chrono::steady_clock::now();
    PlayStats stats;
    const std::uint64_t nodes = playDeals(4, 1, 1, stats);
    if (!stats.Faults.empty()) {
        std::fprintf(stderr, "%s\n", stats.Faults.c_str());
        return 1;
    }
    std::printf("nodes: %llu\n", static_cast<unsigned long long>(nodes));
    std::fprintf(stderr, "%.3f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}

} // namespace bench
