#pragma once
// Deals in the Portable Bridge Notation form "N:S.H.D.C S.H.D.C S.H.D.C S.H.D.C": the hands
// clockwise from the seat named first, suits spades, hearts, diamonds, clubs, ranks AKQJT98765432.
#include <optional>
#include <string>
#include <string_view>

#include "engine/dealstate.h"

namespace engine {

struct PbnDeal
{
    BySeat<HandSlots> Hands{}; // by table seat, cards in slots 1..CardsPerHand
    int CardsPerHand = 0;
};

// The four hands must be of equal length 1..13 with no card twice; otherwise error says why.
std::optional<PbnDeal> ParsePbnDeal(std::string_view text, std::string& error);
std::string FormatPbnDeal(const BySeat<HandSlots>& hands, Seat first);

// N, E, S, W.
std::optional<Seat> SeatFromLetter(char c);
char SeatLetter(Seat s);
// S, H, D, C, N.
std::optional<Strain> StrainFromLetter(char c);
char StrainLetterOf(Strain s);

} // namespace engine
