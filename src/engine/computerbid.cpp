#include "engine/computerbid.h"

#include <array>

#include "engine/auction.h"
#include "engine/board.h"
#include "engine/handquery.h"
#include "engine/seating.h"
#include "engine/suittrickvalue.h"

namespace engine {

namespace {

// All sums and thresholds are in hundredths of a trick, so that a line of a ladder never flips
// on rounding noise. Suits are numbered as strains here: 1 clubs, 2 diamonds, 3 hearts, 4 spades.
constexpr int NoTrumpStrain = 5;

Suit suitNumbered(int strain)
{
    return suitOf(static_cast<Strain>(strain));
}

struct HandShape
{
    std::array<int, 5> value{};  // hundredths by strain 1..4
    std::array<int, 5> length{}; // cards by strain 1..4
    int sum = 0;
    int first = 0;
    int second = 0; // 0 for a one-suited hand
};

HandShape shapeOf(const HandSlots& hand)
{
    HandShape h;
    for (int s = 1; s <= 4; ++s) {
        h.value[s] = SuitTrickHundredths(hand, suitNumbered(s));
        h.length[s] = CountSuit(hand, suitNumbered(s), 13);
        h.sum += h.value[s];
    }
    // Longest first; equal lengths go to the higher suit.
    for (int len = 13; len >= 1; --len)
        for (int s = 4; s >= 1; --s)
            if (h.length[s] == len) {
                if (h.first == 0)
                    h.first = s;
                else if (h.second == 0)
                    h.second = s;
            }
    return h;
}

// The sum of the RankValues of the nines and higher in a suit.
int highCardWeight(const HandSlots& hand, int strain)
{
    int w = 0;
    for (const Card c : hand)
        if (c.isCard() && c.suit() == suitNumbered(strain) && c.rankValue() >= 8) w += c.rankValue();
    return w;
}

int chooseStrain(const HandSlots& hand, const HandShape& h)
{
    if (h.second == 0 || h.length[h.first] > h.length[h.second]) return h.first;
    return highCardWeight(hand, h.first) > highCardWeight(hand, h.second) ? h.first : h.second;
}

// The level of a ladder: each line whose threshold the total reaches raises it.
int ladderLevel(int total, const std::array<int, 7>& thresholds)
{
    int level = 0;
    for (int i = 0; i < 7; ++i)
        if (total >= thresholds[static_cast<std::size_t>(i)]) level = i + 1;
    return level;
}

int openingLevel(int sum)
{
    // Sum + 3.2 >= 7, Sum + 3 >= 8, Sum + 3 >= 9, Sum + 2.5 >= 10, Sum + 2 >= 11, Sum + 1 >= 11.5,
    // Sum + 1 >= 12.5.
    return ladderLevel(sum,
                       {700 - 320, 800 - 300, 900 - 300, 1000 - 250, 1100 - 200, 1150 - 100, 1250 - 100});
}

// The partner's latest call that is neither empty nor a double or redouble.
CallCode partnersLatestCall(const DealState& d, Seat partner)
{
    for (int r = AuctionRounds; r >= 1; --r) {
        const CallCode c = d.Torg[partner][r];
        if (c != CallCode::None && c != CallCode::Double && c != CallCode::Redouble) return c;
    }
    return CallCode::None;
}

int responseLevel(int sum, const HandShape& h, CallCode partnerCall)
{
    const int partnerLevel = bidLevel(partnerCall);
    const int partnerStrain = toInt(partnerCall) % 5; // 0 no trump
    const int multiplier = partnerStrain == h.first && h.second == 0 ? 25 : 40;
    const int promised = (partnerLevel + 6) * multiplier;
    return ladderLevel(sum + promised, {700, 800, 900, 1000, 1100, 1200, 1300});
}

// The opponents' standing bid: the right-hand opponent's, or the left-hand opponent's followed by
// two passes.
int opponentsBid(const DealState& d)
{
    const CallCode rho = d.LastCalls[4];
    if (isBid(rho)) return toInt(rho);
    if (rho == CallCode::Pass && d.LastCalls[3] == CallCode::Pass && isBid(d.LastCalls[2]))
        return toInt(d.LastCalls[2]);
    return 0;
}

bool penaltyDouble(int oppBid, const HandShape& h)
{
    if (oppBid == 0) return false;
    struct Line
    {
        int suitSum, suitValue, noTrumpSum;
    };
    constexpr std::array<Line, 7> lines{{{400, 220, 450},
                                         {350, 200, 400},
                                         {300, 180, 350},
                                         {250, 160, 300},
                                         {200, 140, 200},
                                         {150, 120, 200},
                                         {100, 100, 150}}};
    const CallCode bid = static_cast<CallCode>(oppBid);
    const Line& line = lines[static_cast<std::size_t>(bidLevel(bid) - 1)];
    const int strain = static_cast<int>(bidStrain(bid));
    if (strain == NoTrumpStrain) return h.sum >= line.noTrumpSum;
    return h.sum >= line.suitSum && h.value[static_cast<std::size_t>(strain)] >= line.suitValue;
}

// Over the opponents' game (3NT, 4H up to 5S) the call rises by levels, deeper the better the
// vulnerability favours the sacrifice. Differences are signed.
int sacrificeCall(int call, int oppBid, bool ownVulnerable, bool theirVulnerable)
{
    if (oppBid != 15 && (oppBid < 18 || oppBid > 24)) return call;
    if (ownVulnerable && !theirVulnerable) {
        if (oppBid - call <= 5) call += 5;
    } else if (ownVulnerable == theirVulnerable) {
        if (oppBid - call <= 10) call += 5;
        if (oppBid - call >= 0 && oppBid - call <= 5) call += 5;
    } else {
        if (oppBid - call <= 15) call += 5;
        if (oppBid - call >= 0 && oppBid - call <= 10) call += 5;
        if (oppBid - call >= 0 && oppBid - call <= 5) call += 5;
    }
    return call;
}

} // namespace

ComputerCall ComputerCallFor(DealState& d, Position position)
{
    const HandSlots& hand = d.Hands[position];
    // Steps 1-4: estimates, lengths, the two longest suits and the strain.
    const HandShape h = shapeOf(hand);
    int strain = chooseStrain(hand, h);

    // Step 5: mode 1 opening, 2 response, 3 any later call.
    const Seat partner = SeatOfPosition(partnerOf(position), d.LocalPlayer);
    int mode = d.Torg[partner][1] == CallCode::None && d.Torg[partner][2] == CallCode::None ? 1 : 2;
    if (d.LastCalls[1] != CallCode::None) mode = 3;

    const int oppBid = opponentsBid(d);

    // Steps 7-9: the level off a ladder.
    int level = 0;
    if (mode == 2) {
        const CallCode partnerCall = partnersLatestCall(d, partner);
        if (isBid(partnerCall))
            level = responseLevel(h.sum, h, partnerCall);
        else
            mode = 1;
    }
    if (mode == 1) level = openingLevel(h.sum);

    // Step 10: a minor at the four level turns into a major of the two suits.
    const bool twoSuited = h.second != 0 && ((h.length[h.first] >= 5 && h.length[h.second] >= 5) ||
                                             h.length[h.first] == h.length[h.second]);
    if (twoSuited && strain <= 2 && level == 4) {
        if (h.first == 3 || h.second == 3)
            strain = 3;
        else if (h.first == 4 || h.second == 4)
            strain = 4;
    }

    // Step 11: 3NT in place of a four-card suit.
    const auto fourCards = [&](int s) { return s <= 4 && h.length[static_cast<std::size_t>(s)] == 4; };
    if (strain <= 2 && level == 4 && oppBid <= 14 && fourCards(strain)) {
        level = 3;
        strain = NoTrumpStrain;
    }
    if (strain <= 4 && level == 3 && oppBid <= 14 && fourCards(strain)) strain = NoTrumpStrain;

    // Step 12: no slam in a suit without its ace.
    if (strain <= 4 && !CardInSlots13(hand, Card(Rank::Ace, suitNumbered(strain)))) {
        const bool king = CardInSlots13(hand, Card(Rank::King, suitNumbered(strain)));
        if (level >= 6) level -= king ? 1 : 2;
    }

    // Steps 13-15: the natural call, when it outbids the auction.
    int call = level >= 1 ? (level - 1) * 5 + strain : 0;
    const int maxBid = toInt(TorgMaxBid(d));
    if (maxBid < call && mode != 3) return {static_cast<CallCode>(call), false};

    // Step 16: penalty double.
    if (penaltyDouble(oppBid, h)) return {CallCode::Double, false};

    // Steps 17-18: sacrifice.
    const Seat seat = SeatOfPosition(position, d.LocalPlayer);
    const bool ownVulnerable = seatVulnerable(d.Vulnerability, seat);
    const bool theirVulnerable = seatVulnerable(d.Vulnerability, nextSeat(seat));
    call = sacrificeCall(call, oppBid, ownVulnerable, theirVulnerable);
    if (maxBid < call) return {static_cast<CallCode>(call), true};
    return {CallCode::Pass, false};
}

void ComputerBid(DealState& d, Position position)
{
    const ComputerCall c = ComputerCallFor(d, position);
    if (c.Sacrifice) d.OverbidMark[position] = true;

    // Step 14: the row is the first round whose slot and the next are empty; a round in which a
    // later seat has already called belongs to the past.
    const int seat = toInt(SeatOfPosition(position, d.LocalPlayer));
    for (int r = 1; r < AuctionRounds; ++r) {
        if (d.Torg[seat][r] != CallCode::None || d.Torg[seat][r + 1] != CallCode::None) continue;
        bool laterCalled = false;
        for (int s = seat + 1; s <= SeatCount; ++s)
            if (d.Torg[s][r] != CallCode::None) laterCalled = true;
        d.Torg[seat][laterCalled ? r + 1 : r] = c.Call;
        return;
    }
}

} // namespace engine
