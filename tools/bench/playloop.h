#pragma once
// Whole deals with the computer in all four seats, through the routines the game calls, checking
// on the way that every call and card is legal and that each deal ends in a score.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/dealstate.h"
#include "engine/random.h"

namespace bench {

// A new deal numbered n (the deal counter gives dealer and vulnerability), shuffled from random.
void newDeal(engine::DealState& d, int n, engine::Random& random);

// The computer's calls until the auction ends; false with the reason when a call was illegal.
bool computerAuction(engine::DealState& d, std::string& fault);

struct PlayStats
{
    // Milliseconds of each ChooseCard by trick number 1..13.
    std::array<std::vector<double>, 14> ChooseCardMs;
    int PassedOut = 0;
    std::string Faults; // empty when every deal was sound
};

// Plays the deals and returns the search nodes they took.
std::uint64_t playDeals(int deals, std::uint64_t seed, int threads, PlayStats& stats);

} // namespace bench
