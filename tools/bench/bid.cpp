// The computer's auctions of seeded deals, one line a deal.
#include <cstdio>
#include <string>

#include "commands.h"
#include "engine/pbn.h"
#include "engine/seating.h"
#include "options.h"
#include "playloop.h"

namespace bench {

namespace {

using namespace engine;

// An empty slot has no text of its own and would fall into the bid case, so callers test for
// CallCode::None first.
std::string callText(CallCode c)
{
    switch (c) {
    case CallCode::Pass:
        return "P";
    case CallCode::Double:
        return "X";
    case CallCode::Redouble:
        return "XX";
    default:
        return std::to_string(bidLevel(c)) + StrainLetterOf(bidStrain(c));
    }
}

// The calls in time order: rounds West to South, the empty slots before the dealer left out.
std::string auctionText(const DealState& d)
{
    // The slots are stored by seat and then round, so the round must be the outer loop to give the
    // order of time.
    std::string text;
    for (int r = 1; r <= AuctionRounds; ++r)
        for (int s = 1; s <= SeatCount; ++s)
            if (d.Torg[s][r] != CallCode::None) text += (text.empty() ? "" : " ") + callText(d.Torg[s][r]);
    return text;
}

std::string contractText(const DealState& d)
{
    // Must come first: a passed-out deal has no contract to spell.
    if (d.Contract == CallCode::None) return "passed";
    const std::string doubling = d.DoubleLevel == 2 ? "XX" : d.DoubleLevel == 1 ? "X" : "";
    return callText(d.Contract) + doubling + " by " +
           SeatLetter(SeatOfPosition(d.DeclarerPosition, d.LocalPlayer));
}

} // namespace

int runBid(Args args)
{
    const auto options = parseOptions(args, {"--deals", "--seed"});
    // Both options are required. A count below 1 is refused as well.
    if (!options || !options->has("--deals") || !options->has("--seed")) return UsageError;
    const int deals = options->number("--deals", 0);
    if (deals < 1) return UsageError;

    // One generator, seeded once, serves all the deals in turn.
    Random random(options->seed());
    DealState d;
    for (int n = 1; n <= deals; ++n) {
        newDeal(d, n, random);
        std::string fault;
        if (!computerAuction(d, fault)) {
            // The message goes to stderr, so stdout holds only deal lines. The run ends at the
            // first fault, with the earlier deals already printed.
            std::fprintf(stderr, "deal %d: %s\n", n, fault.c_str());
            return 1;
        }
        BySeat<HandSlots> bySeat;
        // Hands are kept by position relative to the local player, while the printed deal needs
        // them by seat.
        for (int s = 1; s <= SeatCount; ++s)
            bySeat[s] = d.Hands[PositionOfSeat(static_cast<Seat>(s), d.LocalPlayer)];
        const Seat dealer = SeatOfPosition(d.DealerPosition, d.LocalPlayer);
        std::printf("%s dealer=%c auction=%s contract=%s\n", FormatPbnDeal(bySeat, dealer).c_str(),
                    SeatLetter(dealer), auctionText(d).c_str(), contractText(d).c_str());
    }
    return 0;
}

} // namespace bench
