#include "engine/tricksearch.h"

#include <bit>
#include <cassert>

#include "engine/handquery.h"

namespace engine {

namespace {

constexpr SlotSet AllSlots = 0x3FFE; // slots 1..13

constexpr std::size_t at(int hand)
{
    return static_cast<std::size_t>(hand & 3);
}

// The first slot in slot order holding a card of the suit (its lowest); 0 when none.
int firstSlotOf(const SearchHand& hand, Suit s)
{
    for (int v = 1; v <= HandSize; ++v)
        if (hand[v].isCard() && hand[v].suit() == s) return v;
    return 0;
}

int firstHeldSlot(const SearchHand& hand)
{
    for (int v = 1; v <= HandSize; ++v)
        if (hand[v].isCard()) return v;
    return 0;
}

SlotSet slotsOfSuit(const SearchHand& hand, Suit s)
{
    SlotSet set = 0;
    for (int v = 1; v <= HandSize; ++v)
        if (hand[v].isCard() && hand[v].suit() == s) set |= slotBit(v);
    return set;
}

SlotSet heldSlots(std::uint16_t heldMask)
{
    return static_cast<SlotSet>(heldMask << 1);
}

} // namespace

RootResult TrickSearch::SearchTricks(const Root& root, const SearchSettings& settings)
{
    m_settings = settings;
    m_trump = root.Trump;
    m_trumpSuit = suitOf(root.Trump);
    m_hands = root.Hands;
    m_trick = root.Trick;
    for (int c = root.Place; c <= 4; ++c)
        m_trick[c] = NoCard;
    for (int i = 0; i < 4; ++i) {
        const SearchHand& h = m_hands[at(i)];
        m_ranks[at(i)] = ranksOf(h);
        m_held[at(i)] = 0;
        for (int v = 1; v <= HandSize; ++v)
            if (h[v].isCard()) m_held[at(i)] |= static_cast<std::uint16_t>(1u << (v - 1));
        m_count[at(i)] = CountCards(h);
        // Labels run 1, 4, 3, 2 in play order: odd labels are one side, even the other.
        m_label[at(i)] = wrap4(root.Label - i);
    }

    // The hands that have played to this trick (the last place - 1 in play order) hold one card less.
    for (int i = 0; i < 4; ++i)
        assert(m_count[at(i)] == m_count[0] - (i >= 5 - root.Place ? 1 : 0));

    RootResult r;
    r.Results.fill(NoResult);
    Pair out;
    r.Slot = node(0, root.Place, 1, NoResult, 0, out, &r.Results);
    r.Vz13 = out.v13;
    r.Vz24 = out.v24;
    return r;
}

std::uint64_t TrickSearch::cacheKey(int mover) const
{
    return PositionCache::key(m_held, mover & 3);
}

// Step 4: the mover's side takes every trick when each of its suits runs from the top against
// every other hand and no one can ruff (no trump, or the mover holds the most trumps).
bool TrickSearch::claims(int mover) const
{
    const SuitRanks& own = m_ranks[at(mover)];
    if (m_trumpSuit != Suit::None)
        for (int i = 1; i <= 3; ++i)
            if (m_ranks[at(mover + i)].count(m_trumpSuit) > own.count(m_trumpSuit)) return false;
    for (const Suit s : AllSuits)
        for (int i = 1; i <= 3; ++i) {
            const SuitRanks& other = m_ranks[at(mover + i)];
            const int k = std::min(own.count(s), other.count(s));
            if (k > 0 && NthRankInSuit(own.of(s), k) < other.highest(s)) return false;
        }
    return true;
}

// Step 5: at inner nodes a lead is the lowest card of a suit or its highest.
SlotSet TrickSearch::leadCandidates(int mover, SlotSet skip) const
{
    const SearchHand& own = m_hands[at(mover)];
    const SuitRanks& ranks = m_ranks[at(mover)];
    SlotSet ok = 0;
    for (const Suit s : AllSuits) {
        if (ranks.of(s) == 0) continue;
        const int low = SlotOfCard(Card(static_cast<Rank>(ranks.lowest(s)), s), own);
        const int high = SlotOfCard(Card(static_cast<Rank>(ranks.highest(s)), s), own);
        ok |= slotBit(low);
        if (!(skip & slotBit(high))) ok |= slotBit(high);
    }
    return ok;
}

// Step 3: the follow rules. "Only" a card leaves that one slot.
SlotSet TrickSearch::followCandidates(int m, int place, bool atRoot, SlotSet held) const
{
    const SearchHand& own = m_hands[at(m)];
    const SuitRanks& mine = m_ranks[at(m)];
    const SuitRanks& next = m_ranks[at(m + 1)];
    const SuitRanks& partner = m_ranks[at(m + 2)];
    const Suit led = m_trick[1].suit();
    const bool ledIsTrump = led == m_trumpSuit;
    const int w = TrickWinnerRank(m_trick);
    const int t = m_trumpSuit == Suit::None ? 0 : TrickHighInSuit(m_trick, m_trumpSuit);
    const int maxLed = mine.highest(led);
    const bool hasLed = mine.of(led) != 0;
    const bool hasTrump = m_trumpSuit != Suit::None && mine.of(m_trumpSuit) != 0;
    const int maxTrump = hasTrump ? mine.highest(m_trumpSuit) : 0;

    SlotSet ok = AllSlots;
    const auto only = [&ok](int slot) { ok = slotBit(slot); };

    if (hasLed) {
        // 3.1 The trick cannot be won in the suit: the lowest card of it.
        if (maxLed < w || (!ledIsTrump && t > 0)) {
            only(firstSlotOf(own, led));
        } else if (!atRoot) {
            // 3.2
            if ((place == 3 && next.lowest(led) > maxLed) || (place == 2 && next.lowest(led) > maxLed) ||
                (place == 2 && partner.lowest(led) > maxLed)) {
                only(firstSlotOf(own, led));
            } else {
                bool firstBelow = true;
                for (int v = 1; v <= HandSize; ++v)
                    if (own[v].isCard() && own[v].suit() == led && own[v].rankValue() < w) {
                        if (!firstBelow) ok &= static_cast<SlotSet>(~slotBit(v));
                        firstBelow = false;
                    }
            }
            if (place == 3 && m_trick[1].rankValue() == w && next.of(led) != 0 && next.highest(led) < w)
                only(firstSlotOf(own, led));
            // The partner's card wins the trick: it is the led suit's highest.
            if (place == 4 && m_trick[2].suit() == led && m_trick[2].rankValue() == w)
                only(firstSlotOf(own, led));
        }
        return ok;
    }

    // 3.3 Void in the led suit: one discard per side suit, its lowest.
    Card previous;
    for (int v = 1; v <= HandSize; ++v) {
        const Card c = own[v];
        if (c.isEmpty()) continue;
        if (previous.isCard() && c.suit() == previous.suit() && c.suit() != m_trumpSuit)
            ok &= static_cast<SlotSet>(~slotBit(v));
        previous = c;
    }
    const int trumps = hasTrump ? mine.count(m_trumpSuit) : 0;
    const bool allTrumps = hasTrump && trumps == m_count[at(m)];
    const int firstHeld = firstHeldSlot(own);
    const SlotSet trumpsButFirst =
        static_cast<SlotSet>(slotsOfSuit(own, m_trumpSuit) & ~slotBit(firstHeld) & held);
    bool decided = false;
    if (t > 0 && maxTrump < t) {
        if (allTrumps)
            only(firstHeld);
        else
            ok &= static_cast<SlotSet>(~trumpsButFirst);
        decided = true;
    }
    if (!decided && place == 2 && !atRoot && !ledIsTrump && next.of(led) != 0 && partner.of(led) != 0 &&
        hasTrump)
        only(firstSlotOf(own, m_trumpSuit));
    if (!decided && place == 3 && !atRoot && !ledIsTrump && m_trick[2].suit() != m_trumpSuit &&
        next.of(led) != 0 && hasTrump)
        only(firstSlotOf(own, m_trumpSuit));
    if (place == 4) {
        const Card second = m_trick[2];
        const bool partnerWins = (t == 0 && second.suit() == led && second.rankValue() == w) ||
                                 (t > 0 && second.suit() == m_trumpSuit && second.rankValue() == t);
        if (partnerWins && !allTrumps) {
            ok &= static_cast<SlotSet>(~trumpsButFirst);
            decided = true;
        }
        if (!decided && maxTrump > t && hasTrump)
            for (int v = 1; v <= HandSize; ++v)
                if (own[v].isCard() && own[v].suit() == m_trumpSuit && own[v].rankValue() > t) {
                    only(v);
                    break;
                }
    }
    return ok;
}

int TrickSearch::node(int m, int place, int depth, int bound, int cutMode, Pair& out, ResultList* rootResults)
{
    ++m_nodes;
    m &= 3;
    const bool atRoot = depth == 1;
    const bool sideA = m_label[at(m)] % 2 == 1; // labels 1 and 3
    const SearchHand& own = m_hands[at(m)];
    const int cards = m_count[at(m)];

    // 1. Leaf: the quick estimate at the start of a trick past the depth limit.
    if (depth >= m_settings.DepthLimit && place == 1) {
        const TrickSplit t = EstimateTricks(
            {m_ranks[at(m)], m_ranks[at(m + 1)], m_ranks[at(m + 2)], m_ranks[at(m + 3)]}, cards, m_trump);
        out = sideA ? Pair{t.mine, t.theirs} : Pair{t.theirs, t.mine};
        return 0;
    }

    // 2. Equivalent cards and the legal cards.
    SuitRanks others = m_ranks[at(m + 1)];
    others |= m_ranks[at(m + 2)];
    others |= m_ranks[at(m + 3)];
    for (int c = 1; c < place; ++c)
        others.add(m_trick[c]);
    const SlotSet skip = EquivalentSlots(own, others);
    const SlotSet held = heldSlots(m_held[at(m)]);
    SlotSet legal = held;
    if (place > 1 && m_ranks[at(m)].of(m_trick[1].suit()) != 0) legal = slotsOfSuit(own, m_trick[1].suit());

    // 3-5. Follow rules, the claim, lead rules.
    SlotSet ok = AllSlots;
    if (m_settings.PruneOn && place >= 2) ok = followCandidates(m, place, atRoot, held);
    if (place == 1 && !atRoot && claims(m)) {
        out = sideA ? Pair{cards, 0} : Pair{0, cards};
        return 0;
    }
    if (m_settings.PruneOn && place == 1 && !atRoot) ok = leadCandidates(m, skip);

    // 6. A root with one choice needs no search.
    if (atRoot && !m_settings.SearchSingleChoice &&
        std::popcount(static_cast<unsigned>(legal & ~skip)) == 1) {
        const int slot = std::countr_zero(static_cast<unsigned>(legal & ~skip));
        rootResults->fill(NoResult);
        (*rootResults)[slot] = 13;
        out = {};
        return slot;
    }

    // 7. The position cache.
    const bool cacheable = m_settings.CacheOn && place == 1 && !atRoot && cards >= PositionCache::MinCards &&
                           cards <= PositionCache::MaxCards;
    if (cacheable)
        if (const auto hit = m_cache.find(cacheKey(m))) {
            out = {hit->tricks13, hit->tricks24};
            return 0;
        }

    // 8. The candidates, from the highest slot down. Every node keeps at least one candidate.
    SlotSet candidates = legal & ~skip & ok;
    if (candidates == 0) candidates = legal & ~skip;
    ResultList t13;
    ResultList t24;
    t13.fill(NoResult);
    t24.fill(NoResult);
    int best = NoResult; // highest T13 for labels 1 and 3, lowest for 2 and 4
    bool complete = true;
    for (int v = HandSize; v >= 1; --v) {
        if (!(candidates & slotBit(v))) continue;
        play(m, v, place);
        Pair child;
        if (place < 4) {
            node(m + 1, place + 1, depth + 1, best, 1, child, nullptr);
            t13[v] = static_cast<std::uint8_t>(child.v13);
            t24[v] = static_cast<std::uint8_t>(child.v24);
        } else {
            const int winner = m + SearchTrickWinner(m_trick, m_trump);
            const bool toA = m_label[at(winner)] % 2 == 1;
            if (m_count[at(m)] > 0) {
                const SearchTrick full = m_trick;
                m_trick = SearchTrick{};
                const int b = best != NoResult && toA ? best + 1 : best;
                node(winner, 1, depth + 1, b, sideA ? 1 : 0, child, nullptr);
                m_trick = full;
                t13[v] = static_cast<std::uint8_t>(child.v13 + (toA ? 1 : 0));
                t24[v] = static_cast<std::uint8_t>(child.v24 + (toA ? 0 : 1));
            } else {
                t13[v] = toA ? 1 : 0;
                t24[v] = toA ? 0 : 1;
            }
        }
        unplay(m, v, place);

        if (best == NoResult || (sideA ? t13[v] > best : t13[v] < best)) best = t13[v];
        if (bound != NoResult &&
            ((cutMode == 1 && !sideA && best < bound) || (cutMode == 0 && sideA && best > bound))) {
            complete = false;
            break;
        }
    }

    // 9. At the root an equivalent card gets the result of the card before it.
    if (atRoot) {
        int last13 = NoResult;
        int last24 = NoResult;
        const SlotSet filled = legal & skip & ok;
        for (int v = 1; v <= HandSize; ++v) {
            if (t13[v] != NoResult) {
                last13 = t13[v];
                last24 = t24[v];
            } else if ((filled & slotBit(v)) && last13 != NoResult) {
                t13[v] = static_cast<std::uint8_t>(last13);
                t24[v] = static_cast<std::uint8_t>(last24);
            }
        }
    }

    // 10. The node's value: the first card leaving the other side the fewest tricks; at the root
    // a card with the best result for the mover's side, the highest of them.
    int chosen = 0;
    if (atRoot) {
        for (int v = 1; v <= HandSize; ++v)
            if (t13[v] != NoResult && t13[v] == best &&
                (chosen == 0 || own[v].rankValue() > own[chosen].rankValue()))
                chosen = v;
        *rootResults = sideA ? t13 : t24;
    } else {
        const ResultList& theirs = sideA ? t24 : t13;
        for (int v = 1; v <= HandSize; ++v)
            if (theirs[v] != NoResult && (chosen == 0 || theirs[v] < theirs[chosen])) chosen = v;
    }
    assert(chosen != 0);
    out = {t13[chosen], t24[chosen]};

    // 11. Only complete values are kept.
    if (cacheable && complete)
        m_cache.store(cards, cacheKey(m),
                      {static_cast<std::uint8_t>(out.v13), static_cast<std::uint8_t>(out.v24)});
    return chosen;
}

} // namespace engine
