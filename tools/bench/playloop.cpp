/*
 * Takes seeded deals from the shuffle to the score with the computer in all four seats, and turns
 * the first broken rule of a deal into a line of text. One DealState passes through newDeal,
 * computerAuction and playOut in that order, and its GamePhase says whose turn it is at each step.
 * The random generator and the card chooser are shared by all the deals of a run, so a deal
 * depends on the seed and on what was drawn before it. A passed-out deal or a faulty auction skips
 * the card play.
 */
#include "playloop.h"

#include <chrono>

#include "engine/auction.h"
#include "engine/choosecard.h"
#include "engine/computerbid.h"
#include "engine/observer.h"
#include "engine/scoring.h"
#include "engine/seating.h"
#include "engine/shuffle.h"
#include "engine/trickplay.h"

namespace bench {

using namespace engine;

namespace {

// A legal card: held, and of the led suit when the hand holds one.
bool legalCard(const DealState& d, Position p, int slot)
{
    // Slots count from 1, and the range is tested first because the slot then serves as an index.
    if (slot < 1 || slot > HandSize || d.Hands[p][slot].isEmpty()) return false;
    // The first card of a trick may be of any suit, so LedSuit is not consulted for it.
    if (d.NextTrickSlot == 1 || d.Hands[p][slot].suit() == d.LedSuit) return true;
    for (const Card c : d.Hands[p])
        if (c.isCard() && c.suit() == d.LedSuit) return false;
    return true;
}

// Gives for example "deal 3: illegal card in trick 5"; playDeals adds the line end.
std::string dealFault(int n, const std::string& what)
{
    return "deal " + std::to_string(n) + ": " + what;
}

// Thirteen tricks and the score; false with the reason when something went wrong.
bool playOut(DealState& d, CardChooser& chooser, Random& random, PlayStats& stats, std::string& fault)
{
    // The seat after the declarer leads. GamePhase is derived from TrickLeader, so the leader has
    // to be set first.
    d.TrickLeader = d.TrickOpener = nextPosition(d.DeclarerPosition);
    d.GamePhase = phaseToPlay(d.TrickLeader);
    // No window shows the search's sound and progress here.
    Observer silent;
    for (int trick = 1; trick <= 13; ++trick) {
        for (int k = 1; k <= 4; ++k) {
            // The seat is read afresh from GamePhase for each card; this loop does not advance it
            // itself but relies on PlayCard and NextTrick.
            const Position p = playingPosition(d.GamePhase);
            const auto start = std::chrono::steady_clock::now();
            const int slot = chooser.ChooseCard(d, p, random, silent);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            stats.ChooseCardMs[static_cast<std::size_t>(trick)].push_back(ms);
            // Tested before PlayCard changes the deal, so that a bad choice by the chooser is
            // reported apart from a refusal by PlayCard.
            if (!legalCard(d, p, slot)) {
                fault = "illegal card in trick " + std::to_string(trick);
                return false;
            }
            if (!PlayCard(d, p, slot)) {
                fault = "card refused in trick " + std::to_string(trick);
                return false;
            }
        }
        if (d.GamePhase != PhaseTrickComplete) {
            fault = "trick " + std::to_string(trick) + " not complete";
            return false;
        }
        NextTrick(d);
    }
    // Tested after the thirteenth NextTrick; the tricks of the two sides must add up, as 9 and 4
    // do.
    if (d.GamePhase != PhaseDealOver || d.SideTricks[1] + d.SideTricks[2] != 13) {
        fault = "the deal did not end with 13 tricks";
        return false;
    }
    ScoreDeal(d, {});
    if (d.GamePhase != PhaseDealScored) {
        fault = "the deal was not scored";
        return false;
    }
    return true;
}

} // namespace

void newDeal(DealState& d, int n, Random& random)
{
    // Clears whatever the last deal left behind, so the counter has to be set after it.
    d = DealState{};
    d.DealCounter = n;
    ShuffleDeck(d, random);
    ResetForDeal(d);
    DealHands(d);
}

bool computerAuction(DealState& d, std::string& fault)
{
    for (int calls = 0; !d.AuctionOver; ++calls) {
        const Position p = callingPosition(d.GamePhase);
        // The call must be the one AddCall accepts for the seat whose turn it is, in the same slot.
        DealState expected = d;
        // The call is worked out on the copy, which leaves d untouched until ComputerBid makes its
        // own call there.
        const CallCode call = ComputerCallFor(expected, p).Call;
        // The count bounds an auction that would not end. AddCall comes last because it writes the
        // call into the copy, which the comparison of Torg below needs; it runs once the other
        // tests have passed.
        if (calls >= 4 * AuctionRounds || SeatToCall(d) != SeatOfPosition(p, d.LocalPlayer) ||
            !CallAllowed(d, call) || !AddCall(expected, SeatToCall(d), call)) {
            fault = "illegal call " + std::to_string(toInt(call));
            return false;
        }
        ComputerBid(d, p);
        if (d.Torg != expected.Torg) {
            fault = "call in the wrong slot";
            return false;
        }
        TorgRefresh(d);
        // The turn is passed on here, and callingPosition reads it at the top of the loop.
        d.GamePhase = phaseToCall(nextPosition(p));
    }
    return true;
}

std::uint64_t playDeals(int deals, std::uint64_t seed, int threads, PlayStats& stats)
{
    // Created once for the run: seeding again for each deal would repeat the same shuffle.
    Random random(seed);
    CardChooser chooser(threads);
    DealState d;
    for (int n = 1; n <= deals; ++n) {
        newDeal(d, n, random);
        std::string fault;
        if (!computerAuction(d, fault)) {
            // A fault ends its own deal but not the run, so Faults can hold one line for each of
            // several deals.
            stats.Faults += dealFault(n, fault) + "\n";
            continue;
        }
        if (d.Contract == CallCode::None) {
            ++stats.PassedOut;
            continue;
        }
        if (!playOut(d, chooser, random, stats, fault)) stats.Faults += dealFault(n, fault) + "\n";
    }
    return chooser.nodes();
}

} // namespace bench
