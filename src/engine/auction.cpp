#include "engine/auction.h"

#include "engine/seating.h"

namespace engine {

namespace {

// A slot of Torg in time order: rounds run West to South.
struct Slot
{
    int round = 0; // 0: before the first slot
    int seat = 0;
};

Slot previousSlot(Slot s)
{
    return s.seat > 1 ? Slot{s.round, s.seat - 1} : Slot{s.round - 1, SeatCount};
}
Slot followingSlot(Slot s)
{
    return s.seat < SeatCount ? Slot{s.round, s.seat + 1} : Slot{s.round + 1, 1};
}

// The latest slot that holds a call; round 0 when the auction is empty.
Slot latestCall(const DealState& d)
{
    for (int r = AuctionRounds; r >= 1; --r)
        for (int s = SeatCount; s >= 1; --s)
            if (d.Torg[s][r] != CallCode::None) return {r, s};
    return {};
}

struct HighestBid
{
    CallCode bid = CallCode::None;
    Seat seat = Seat::None;
};

HighestBid highestBid(const DealState& d)
{
    HighestBid best;
    for (int s = 1; s <= SeatCount; ++s)
        for (int r = 1; r <= AuctionRounds; ++r) {
            const CallCode c = d.Torg[s][r];
            if (isBid(c) && c > best.bid) best = {c, static_cast<Seat>(s)};
        }
    return best;
}

// The first of the bidding side to name the strain; within one round the lower seat called first.
Seat declarerOf(const DealState& d, Seat bidder, Strain strain)
{
    const Seat partner = partnerOf(bidder);
    for (int r = 1; r <= AuctionRounds; ++r) {
        const bool bidderNamed = bidStrain(d.Torg[bidder][r]) == strain;
        const bool partnerNamed = bidStrain(d.Torg[partner][r]) == strain;
        if (bidderNamed && partnerNamed) return bidder < partner ? bidder : partner;
        if (bidderNamed) return bidder;
        if (partnerNamed) return partner;
    }
    return bidder;
}

void refreshLastCalls(DealState& d)
{
    d.LastCalls.fill(CallCode::None);
    Slot slot = latestCall(d);
    for (int i = 4; i >= 1 && slot.round >= 1; --i) {
        d.LastCalls[i] = d.Torg[slot.seat][slot.round];
        slot = previousSlot(slot);
    }
}

// A bid or a double by an opponent of the next caller can be doubled or redoubled, one by the
// partner cannot, and nothing follows a redouble. Passes are looked through.
void refreshDoubleMode(DealState& d)
{
    for (int i = 4; i >= 2; --i) {
        const CallCode c = d.LastCalls[i];
        const bool byPartner = i == 3;
        if (c == CallCode::Redouble) {
            d.DoubleMode = 0;
            return;
        }
        if (c == CallCode::Double) {
            d.DoubleMode = byPartner ? 0 : 2;
            return;
        }
        if (isBid(c)) {
            d.DoubleMode = byPartner ? 0 : 1;
            return;
        }
    }
}

void fixContract(DealState& d)
{
    d.Contract = TorgMaxBid(d);
    d.TrumpLetter = d.Contract == CallCode::None ? Strain::NoTrump : bidStrain(d.Contract);
    const CallCode beforePasses = d.LastCalls[1];
    d.DoubleLevel = beforePasses == CallCode::Redouble ? 2 : beforePasses == CallCode::Double ? 1 : 0;

    if (d.Contract == CallCode::None) {
        // Passed out: nobody declares, and the deal ends with the balance as it stands.
        d.MatchBalance = d.SideScore[2] - d.SideScore[1];
        d.CycleScore = d.CycleScoreBase + d.MatchBalance;
        return;
    }

    d.TricksNeeded = static_cast<std::uint8_t>(bidLevel(d.Contract) + 6);
    const Position declarer = d.DeclarerPosition;
    for (int p = 1; p <= PositionCount; ++p)
        d.SeatRole[p] = Role::Defender;
    d.SeatRole[declarer] = Role::Declarer;
    d.SeatRole[partnerOf(declarer)] = Role::Dummy;
    d.DummyPosition = partnerOf(declarer);
}

} // namespace

CallCode TorgMaxBid(DealState& d)
{
    const HighestBid best = highestBid(d);
    if (best.bid == CallCode::None) {
        d.DeclarerPosition = Position::None;
        return CallCode::None;
    }
    d.DeclarerPosition = PositionOfSeat(declarerOf(d, best.seat, bidStrain(best.bid)), d.LocalPlayer);
    return best.bid;
}

bool TorgFinished(const DealState& d)
{
    return d.LastCalls[1] != CallCode::None && d.LastCalls[2] == CallCode::Pass &&
           d.LastCalls[3] == CallCode::Pass && d.LastCalls[4] == CallCode::Pass;
}

AuctionRefreshed TorgRefresh(DealState& d)
{
    d.CanClose = false;
    const CallCode maxBid = TorgMaxBid(d);
    refreshLastCalls(d);
    refreshDoubleMode(d);
    d.AuctionOver = TorgFinished(d);
    if (d.AuctionOver) fixContract(d);
    return {d.LastCalls[4], maxBid};
}

Seat SeatToCall(const DealState& d)
{
    const Slot latest = latestCall(d);
    if (latest.round == 0) return SeatOfPosition(d.DealerPosition, d.LocalPlayer);
    return static_cast<Seat>(followingSlot(latest).seat);
}

bool AddCall(DealState& d, Seat seat, CallCode call)
{
    if (d.AuctionOver || call == CallCode::None || seat == Seat::None) return false;
    const Slot latest = latestCall(d);
    const Slot next = latest.round == 0 ? Slot{1, toInt(SeatOfPosition(d.DealerPosition, d.LocalPlayer))}
                                        : followingSlot(latest);
    if (next.round > AuctionRounds || next.seat != toInt(seat)) return false;
    d.Torg[seat][next.round] = call;
    return true;
}

bool CallAllowed(const DealState& d, CallCode call)
{
    if (d.AuctionOver) return false;
    switch (call) {
    case CallCode::Pass:
        return true;
    case CallCode::Double:
        return d.DoubleMode == 1;
    case CallCode::Redouble:
        return d.DoubleMode == 2;
    default:
        return isBid(call) && call > highestBid(d).bid;
    }
}

std::string_view CallSound(CallCode call)
{
    if (call == CallCode::Pass) return "WDiPass";
    if (call == CallCode::Double || call == CallCode::Redouble) return "WPlMore";
    if (!isBid(call)) return {};
    // 3NT, four of a major and higher are game level; 4C (16) and 4D (17) are not.
    const int c = toInt(call);
    return (c <= 14 || c == 16 || c == 17) ? "WDiPlay" : "WPlMore";
}

void NextCaller(DealState& d)
{
    d.GamePhase = phaseToCall(nextPosition(callingPosition(d.GamePhase)));
}

} // namespace engine
