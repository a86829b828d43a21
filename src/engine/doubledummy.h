#pragma once
// The exact double-dummy value of a deal or an ending: the most tricks the side on lead takes
// against best defence, all four hands known. A search of "can this side take n tricks" with a
// table of bounds for classes of positions: by the suit lengths of every hand and who holds the
// top cards of each suit, down to the lowest card the answer rested on (so positions that differ
// in lower cards, or in cards already played, share entries); quick-trick and sure trump-trick
// bounds, cards of equal value tried once (and a card below all that the failed cards of its suit
// rested on not at all), and likely best cards first. Used where only the value counts.
#include <array>
#include <cstdint>

#include "engine/boundstable.h"
#include "engine/searchhelpers.h"

namespace engine {

class DoubleDummy
{
  public:
    DoubleDummy();
    ~DoubleDummy();
    DoubleDummy(const DoubleDummy&) = delete;
    DoubleDummy& operator=(const DoubleDummy&) = delete;

    // The hands in play order from the leader, at the start of a trick, all of one length.
    // The tricks the leader and its partner take with best play by all four.
    int leaderTricks(const std::array<SearchHand, 4>& hands, Strain trump);

    // Search nodes since construction.
    std::uint64_t nodes() const { return m_nodes; }
    // Tricks played out by the search since construction (libdds counts these as its nodes).
    std::uint64_t tricks() const { return m_tricks; }

  private:
    struct Move
    {
        std::uint8_t suit = 0;
        std::uint8_t rank = 0;   // 0..12, two to ace
        std::uint8_t runTop = 0; // the highest of the touching own cards it stands for
        int score = 0;
    };
    // Per suit a mask of cards (bit r for rank r, two to ace).
    using Ranks = std::array<std::uint16_t, 4>;

    bool search(int leader, int won, int left, int target, Ranks& relevant);
    bool playTrick(int place, int leader, int won, int left, int target, Ranks& relevant, CardHint hint,
                   CardHint* decisive);
    CardHint hintOf(const Move& mv) const;
    Ranks topRelevant(const std::array<std::uint8_t, 4>& k) const;
    unsigned suitCards(std::size_t s) const
    {
        return m_hand[0][s] | m_hand[1][s] | m_hand[2][s] | m_hand[3][s];
    }
    bool secondSideWins(int hand, std::uint16_t& top) const;
    int generate(int hand, int place, std::array<Move, 13>& moves) const;
    int quickTricks(int leader, int needed, Ranks& used) const;
    int cashable(int hand, int suit, std::uint16_t& top) const;
    int sideCashable(int leader, int suit, std::uint16_t& top) const;
    int sureTrumpTricks(int side, int needed, Ranks& used) const;

    // Cards held: per hand (0 the root's leader, then in play order) a 13-bit mask per suit.
    std::array<std::array<std::uint16_t, 4>, 4> m_hand{};
    int m_trump = -1; // suit index 0..3, -1 at no trump

    // The trick being played: its cards by place, the led suit, the winner so far.
    std::array<std::uint8_t, 4> m_trickSuit{};
    std::array<std::uint8_t, 4> m_trickRank{};
    int m_winnerPlace = 0;

    // Per hand, suit and rank: how often the card settled a position (for the order of cards).
    std::array<std::array<std::array<std::uint32_t, 13>, 4>, 4> m_history{};
    // Per tricks left and hand on lead: the lead that last settled such a position.
    std::array<std::array<CardHint, 4>, 14> m_killer{};

    BoundsTable m_table;
    // The table's key of the cards held, kept up card by card.
    BoundsTable::Key m_key;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_tricks = 0;
};

} // namespace engine
