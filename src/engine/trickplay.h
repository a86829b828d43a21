#pragma once
// Trick play: cards from the hands into the trick, the winner of each trick, the tricks of the
// two sides and the table cleared for the next trick. These change the deal and say what
// happened; they draw, sound and send nothing (the table session and the view do).
#include <optional>

#include "engine/dealstate.h"

namespace engine {

// The position whose player plays the cards of p: the declarer plays the dummy's.
Position CardsPlayedBy(const DealState& d, Position p);

// True when the card in that slot is not of the led suit while the hand holds one.
bool FollowSuitBroken(const DealState& d, Position p, int slot);

// The closed auction's first lead: the declarer's left-hand opponent leads the first trick.
void FirstLead(DealState& d);

// What one card did to the deal: the hand and slot it left, the card, its place in the trick
// (1 the lead) and whether it completed the trick (TrickLeader is then the winner).
struct CardPlayed
{
    Position position = Position::None;
    int slot = 0;
    Card card = NoCard;
    int trickSlot = 0;
    bool trickComplete = false;
};

// Plays the card in Hands[position][slot] into the trick. Sends nothing: a card chosen on this
// machine goes to the other players from the caller, before this.
// Nothing, and nothing changes, when the slot is outside 1..13 or empty, or the trick is full.
std::optional<CardPlayed> PlayCard(DealState& d, Position position, int slot);

// After the fourth card: TrickLeader becomes the winner, whose side takes the trick.
void TrickWinner(DealState& d);

// Gathers the finished trick: the winner leads next; GamePhase 25 once all hands are empty, and
// then true (the deal is played out).
bool NextTrick(DealState& d);

// The trick's winning slot 1..4: the highest trump, else the highest card of the led suit.
// Empty slots never win; at no trump no card is a trump.
int WinningSlot(const OneBased<Card, 4>& trick, Strain trump);

// Tricks a side still wants: the declaring side TricksNeeded, the defenders 14 - TricksNeeded,
// less what the side has taken, never below 0.
int TricksWanted(const DealState& d, Side side);

} // namespace engine
