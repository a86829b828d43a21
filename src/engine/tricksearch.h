#pragma once
// The play search over one fully known deal: for every card the hand to move may play, how many
// of the remaining tricks its side then takes. Each hand picks the card that leaves the other
// side the fewest tricks. Kept small by a depth limit with the quick estimate at the leaves,
// equivalent cards, lead and follow pruning, a claim test, cut-offs against the best result one
// level up, and the position cache.
#include <array>
#include <cstdint>

#include "engine/positioncache.h"
#include "engine/searchhelpers.h"

namespace engine {

struct SearchSettings
{
    // Cards played below the root (the root being 1) after which a trick's start is a leaf.
    int DepthLimit = 255;
    bool CacheOn = false;
    bool PruneOn = false;
    // A root with a single card to play answers 13 for it without searching; an exact solver
    // wants the value of that card too.
    bool SearchSingleChoice = false;
};

// What the root hands back: per own slot the tricks of the mover's side (NoResult for a card
// not considered), the slot chosen, and the root's pair of trick counts by label (NoResult
// when the root had one choice only).
struct RootResult
{
    ResultList Results{};
    int Slot = 0;
    int Vz13 = NoResult;
    int Vz24 = NoResult;
};

class TrickSearch
{
  public:
    // The root position: the four hands in play order from the mover, the cards already in the
    // current trick (place - 1 of them), the trump, and the mover's side label 1..4.
    struct Root
    {
        std::array<SearchHand, 4> Hands{};
        SearchTrick Trick{};
        Strain Trump = Strain::NoTrump;
        int Place = 1;
        int Label = 1;
    };

    TrickSearch() = default;
    TrickSearch(const TrickSearch&) = delete;
    TrickSearch& operator=(const TrickSearch&) = delete;

    // SearchTricks from the root at depth 1 with no bound. The cache is not cleared here: the
    // caller clears it once per sampled deal.
    RootResult SearchTricks(const Root& root, const SearchSettings& settings);

    PositionCache& cache() { return m_cache; }
    // Nodes visited since construction (the bench's signature).
    std::uint64_t nodes() const { return m_nodes; }

  private:
    struct Pair
    {
        int v13 = NoResult;
        int v24 = NoResult;
    };

    int node(int mover, int place, int depth, int bound, int cutMode, Pair& out, ResultList* rootResults);
    SlotSet followCandidates(int mover, int place, bool atRoot, SlotSet legal) const;
    bool claims(int mover) const;
    SlotSet leadCandidates(int mover, SlotSet skip) const;
    std::uint64_t cacheKey(int mover) const;

    void play(int hand, int slot, int place)
    {
        const Card c = m_hands[static_cast<std::size_t>(hand)][slot];
        m_trick[place] = c;
        m_hands[static_cast<std::size_t>(hand)][slot] = NoCard;
        m_ranks[static_cast<std::size_t>(hand)].remove(c);
        m_held[static_cast<std::size_t>(hand)] &= static_cast<std::uint16_t>(~(1u << (slot - 1)));
        --m_count[static_cast<std::size_t>(hand)];
    }
    void unplay(int hand, int slot, int place)
    {
        const Card c = m_trick[place];
        m_trick[place] = NoCard;
        m_hands[static_cast<std::size_t>(hand)][slot] = c;
        m_ranks[static_cast<std::size_t>(hand)].add(c);
        m_held[static_cast<std::size_t>(hand)] |= static_cast<std::uint16_t>(1u << (slot - 1));
        ++m_count[static_cast<std::size_t>(hand)];
    }

    // The position, by hand in play order from the root's mover; changed by play and unplay.
    std::array<SearchHand, 4> m_hands{};
    std::array<SuitRanks, 4> m_ranks{};
    std::array<std::uint16_t, 4> m_held{};
    std::array<int, 4> m_count{};
    std::array<int, 4> m_label{};
    SearchTrick m_trick{};
    Strain m_trump = Strain::NoTrump;
    Suit m_trumpSuit = Suit::None;
    SearchSettings m_settings;

    PositionCache m_cache;
    std::uint64_t m_nodes = 0;
};

} // namespace engine
