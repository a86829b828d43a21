// Rules queries: the score of a contract and the dealer and vulnerability of a board.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "commands.h"
#include "engine/board.h"
#include "engine/scoring.h"

namespace bench {

namespace {

// The whole text must be a number that fits an int: "10x", an empty text and an overflowing value
// give nullopt. A minus sign is accepted, so the callers test the range themselves.
std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The double level is the length of the doubling text: 0 for none, 1 for X, 2 for XX.
struct ContractArg
{
    engine::CallCode bid;
    int doubleLevel;
};

// Level 1-7, strain C D H S or N, then nothing, X or XX: "4SX".
std::optional<ContractArg> parseContract(std::string_view text)
{
    // The length is tested first, as the characters at 0 and 1 are read next and substr(2) needs
    // at least two.
    if (text.size() < 2 || text[0] < '1' || text[0] > '7') return std::nullopt;
    constexpr std::string_view strains = "CDHSN";
    const auto strain = strains.find(text[1]);
    if (strain == std::string_view::npos) return std::nullopt;
    const std::string_view doubling = text.substr(2);
    if (doubling != "" && doubling != "X" && doubling != "XX") return std::nullopt;
    // Strains count from 1 in the order of the letters. "4SX" gives level 4, S at index 3 and so
    // strain 4, and double level 1.
    return ContractArg{engine::makeBid(text[0] - '0', static_cast<engine::Strain>(strain + 1)),
                       static_cast<int>(doubling.size())};
}

} // namespace

int runScore(Args args)
{
    if (args.size() != 3) return UsageError;
    const std::optional<ContractArg> contract = parseContract(args[0]);
    const std::optional<int> tricks = parseInt(args[1]);
    // Both optionals are tested before tricks is read. The last argument must be exactly V or N,
    // and V alone passes true to ScoreContract.
    if (!contract || !tricks || *tricks < 0 || *tricks > 13 || (args[2] != "V" && args[2] != "N"))
        return UsageError;
    const engine::DealScore s =
        engine::ScoreContract(contract->bid, contract->doubleLevel, args[2] == "V", *tricks);
    std::printf("%d\n", s.Total);
    return 0;
}

int runBoard(Args args)
{
    if (args.size() != 1) return UsageError;
    const std::optional<int> n = parseInt(args[0]);
    if (!n || *n < 1) return UsageError;
    const engine::BoardInfo b = engine::boardOf(*n);
    // Both tables are indexed by engine values and must keep their order: dealers start at 1,
    // hence the empty first entry, while vulnerabilities start at 0.
    constexpr const char* dealers[] = {"", "W", "N", "E", "S"};
    constexpr const char* vul[] = {"None", "EW", "NS", "Both"};
    std::printf("dealer=%s vul=%s\n", dealers[engine::toInt(b.Dealer)],
                vul[static_cast<int>(b.Vulnerability)]);
    return 0;
}

} // namespace bench
