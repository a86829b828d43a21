#pragma once
// Lets GoogleTest print the wire's values readably when an assertion fails: each as the bytes it
// goes out as (printable ASCII kept, the rest as \xNN), a frame with its seat digit.
#include "netplay/dealmessage.h"
#include "netplay/lanmessage.h"
#include "netplay/moverecord.h"
#include "netplay/tourframe.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>

namespace netplay {

inline std::string readableWire(const QByteArray& bytes)
{
    std::string out = "\"";
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += ch;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out + "\"";
}

inline void PrintTo(const TourFrame& f, std::ostream* os)
{
    *os << "TourFrame(seat " << f.seat << ", " << readableWire(buildTourFrame(f)) << ")";
}
inline void PrintTo(const Deal& d, std::ostream* os)
{
    *os << "Deal(" << readableWire(buildDeal(d)) << ")";
}

template <typename T, typename Variant> inline constexpr bool alternativeOf = false;
template <typename T, typename... Ts>
inline constexpr bool alternativeOf<T, std::variant<Ts...>> = (std::is_same_v<T, Ts> || ...);

// A move, or any other message of the tournament table or of the local network but the deal,
// which has its own printer above; a move as a whole prints as the one it holds.
template <typename T>
concept WireMessage =
    !std::is_same_v<T, Deal> && !std::is_same_v<T, Move> &&
    (alternativeOf<T, Move> || alternativeOf<T, TourMessage> || alternativeOf<T, LanMessage>);

// Each as it goes out: a move as its record, a message of the tournament table as its frame with
// seat digit 0, one of the local network as it is sent.
template <WireMessage T> void PrintTo(const T& m, std::ostream* os)
{
    if constexpr (alternativeOf<T, Move>)
        *os << "Move(" << readableWire(buildMove(m)) << ")";
    else if constexpr (alternativeOf<T, TourMessage>)
        *os << "TourMessage(" << readableWire(buildTourFrame({m, 0})) << ")";
    else
        *os << "LanMessage(" << readableWire(buildLan(m)) << ")";
}

} // namespace netplay
