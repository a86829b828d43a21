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

// A move as its record.
inline void printMove(const Move& m, std::ostream* os)
{
    *os << "Move(" << readableWire(buildMove(m)) << ")";
}
inline void PrintTo(const OpenAuction& m, std::ostream* os)
{
    printMove(m, os);
}
inline void PrintTo(const CallMove& m, std::ostream* os)
{
    printMove(m, os);
}
inline void PrintTo(const CloseAuction& m, std::ostream* os)
{
    printMove(m, os);
}
inline void PrintTo(const CardMove& m, std::ostream* os)
{
    printMove(m, os);
}
inline void PrintTo(const GatherTrick& m, std::ostream* os)
{
    printMove(m, os);
}

// A message of the tournament table as its frame with seat digit 0.
inline void printTour(const TourMessage& m, std::ostream* os)
{
    *os << "TourMessage(" << readableWire(buildTourFrame({m, 0})) << ")";
}
inline void PrintTo(const TourConnect& m, std::ostream* os)
{
    printTour(m, os);
}
inline void PrintTo(const TourNextDeal& m, std::ostream* os)
{
    printTour(m, os);
}
inline void PrintTo(const TourChat& m, std::ostream* os)
{
    printTour(m, os);
}
inline void PrintTo(const TourResults& m, std::ostream* os)
{
    printTour(m, os);
}
inline void PrintTo(const TourTimeUp& m, std::ostream* os)
{
    printTour(m, os);
}
inline void PrintTo(const TourLeaveSeat& m, std::ostream* os)
{
    printTour(m, os);
}
inline void PrintTo(const TourMatchOver& m, std::ostream* os)
{
    printTour(m, os);
}
inline void PrintTo(const TourPlayerLeft& m, std::ostream* os)
{
    printTour(m, os);
}

// A message of the local network as it is sent.
inline void printLan(const LanMessage& m, std::ostream* os)
{
    *os << "LanMessage(" << readableWire(buildLan(m)) << ")";
}
inline void PrintTo(const LanHello& m, std::ostream* os)
{
    printLan(m, os);
}
inline void PrintTo(const LanWelcome& m, std::ostream* os)
{
    printLan(m, os);
}
inline void PrintTo(const LanRoster& m, std::ostream* os)
{
    printLan(m, os);
}
inline void PrintTo(const LanChat& m, std::ostream* os)
{
    printLan(m, os);
}
inline void PrintTo(const LanAbort& m, std::ostream* os)
{
    printLan(m, os);
}

} // namespace netplay
