#pragma once
// The frames of a tournament table as values. A frame is 50 bytes: the text, "#" up to byte 49,
// and a seat digit in byte 50 (a client's own seat; on a frame of the table server, the seat the
// frame is about). Only the server's deal is longer: the 209-byte deal message, no fill, no seat.
#include <array>
#include <variant>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "netplay/dealmessage.h"
#include "netplay/moverecord.h"
#include "netplay/parsed.h"

namespace netplay {

constexpr int TourFrameLength = 50;
// Text that fits before the seat digit.
constexpr int TourTextCapacity = TourFrameLength - 1;
constexpr char TourFill = '#';

// Client: "connect" + the seat it takes.
struct TourConnect
{
    int seat = 1;
    friend bool operator==(const TourConnect&, const TourConnect&) = default;
};
// Client: "bnext", the next deal please.
struct TourNextDeal
{
    friend bool operator==(const TourNextDeal&, const TourNextDeal&) = default;
};
// Both ways: "s" + the line; the line ends at the first "#", so it never holds one.
struct TourChat
{
    QString text;
    friend bool operator==(const TourChat&, const TourChat&) = default;
};
// Seat 1 leaving a finished match: "o" + its side's total X, X, -X, -X, each right-aligned in
// seven bytes.
struct TourResults
{
    std::array<int, 4> results{};
    friend bool operator==(const TourResults&, const TourResults&) = default;
};
// Both ways: "TOut", the time of the frame's seat ran out.
struct TourTimeUp
{
    friend bool operator==(const TourTimeUp&, const TourTimeUp&) = default;
};
// Client: "disA", it leaves its seat before the match.
struct TourLeaveSeat
{
    friend bool operator==(const TourLeaveSeat&, const TourLeaveSeat&) = default;
};
// Server: "e", the match is over.
struct TourMatchOver
{
    friend bool operator==(const TourMatchOver&, const TourMatchOver&) = default;
};
// Server: "abort" + the seat of the player who left (byte 6); the others win.
struct TourPlayerLeft
{
    int seat = 1;
    friend bool operator==(const TourPlayerLeft&, const TourPlayerLeft&) = default;
};

using TourMessage = std::variant<TourConnect, Move, TourNextDeal, TourChat, TourResults, TourTimeUp,
                                 TourLeaveSeat, TourMatchOver, TourPlayerLeft, Deal>;

struct TourFrame
{
    TourMessage message;
    // The digit of byte 50, 1..4; 0 on the deal, which carries none.
    int seat = 0;
    friend bool operator==(const TourFrame&, const TourFrame&) = default;
};

// Exactly 50 bytes, the deal excepted; a chat line is cut where it would reach byte 50.
QByteArray buildTourFrame(const TourFrame& frame);
// Exactly one frame (see TourSplitter for a stream).
Parsed<TourFrame> parseTourFrame(QByteArrayView bytes);

} // namespace netplay
