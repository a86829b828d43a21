#pragma once
// "--name value" options of the bench subcommands.
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"

namespace bench {

struct Options
{
    std::map<std::string, std::string_view, std::less<>> values;

    bool has(std::string_view name) const { return values.find(name) != values.end(); }
    // The option as a number; fallback when it is absent; -1 when it is not a number.
    long long value(std::string_view name, long long fallback) const
    {
        const auto it = values.find(name);
        if (it == values.end()) return fallback;
        long long v = 0;
        const auto [end, error] =
            std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
        if (error != std::errc() || end != it->second.data() + it->second.size() || v < 0) return -1;
        return v;
    }
    int number(std::string_view name, int fallback) const
    {
        const long long v = value(name, fallback);
        return v > 1000000 ? -1 : static_cast<int>(v);
    }
    std::uint64_t seed() const { return static_cast<std::uint64_t>(value("--seed", 0)); }
};

// Each known name once, each with a value; nullopt otherwise.
inline std::optional<Options> parseOptions(Args args, const std::vector<std::string_view>& known)
{
    Options o;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        bool isKnown = false;
        for (const std::string_view k : known)
            isKnown = isKnown || k == args[i];
        if (!isKnown || i + 1 >= args.size() || o.has(args[i])) return std::nullopt;
        o.values.emplace(std::string(args[i]), args[i + 1]);
    }
    for (const auto& [name, text] : o.values)
        if (o.value(name, 0) < 0) return std::nullopt;
    return o;
}

} // namespace bench
