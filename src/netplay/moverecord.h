#pragma once
// The six-byte move records that both protocols carry: "hshow", "htg" + call, "hclos",
// "hhd" + slot, "hslit", each ended by the sender's digit (its NetRole: 1 the host, 2..4 a guest;
// at a tournament table the local role, which nobody reads). Two-digit fields keep a leading "0".
#include <variant>

#include <QByteArray>
#include <QByteArrayView>

#include "engine/types.h"
#include "netplay/parsed.h"

namespace netplay {

constexpr int MoveRecordLength = 6;
// The highest sender digit; 0 is the role of a player outside a local-network game.
constexpr int MaxSender = 4;

// "hshow": the auction starts, the bidding box opens.
struct OpenAuction
{
    int sender = 0;
    friend bool operator==(const OpenAuction&, const OpenAuction&) = default;
};
// "htg" + NN: one call, CallCode 1..38.
struct CallMove
{
    engine::CallCode call = engine::CallCode::Pass;
    int sender = 0;
    friend bool operator==(const CallMove&, const CallMove&) = default;
};
// "hclos": the auction is over.
struct CloseAuction
{
    int sender = 0;
    friend bool operator==(const CloseAuction&, const CloseAuction&) = default;
};
// "hhd" + NN: the card in slot 1..13 of the hand whose turn it is.
struct CardMove
{
    int slot = 1;
    int sender = 0;
    friend bool operator==(const CardMove&, const CardMove&) = default;
};
// "hslit": the finished trick is gathered.
struct GatherTrick
{
    int sender = 0;
    friend bool operator==(const GatherTrick&, const GatherTrick&) = default;
};

using Move = std::variant<OpenAuction, CallMove, CloseAuction, CardMove, GatherTrick>;

// The sender of any move.
int moveSender(const Move& move);

QByteArray buildMove(const Move& move);
// Exactly one six-byte record.
Parsed<Move> parseMove(QByteArrayView bytes);

} // namespace netplay
