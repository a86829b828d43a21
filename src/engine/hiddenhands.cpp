#include "engine/hiddenhands.h"

#include <array>
#include <bit>

namespace engine {

namespace {

void fillHand(CardMask cards, SearchHand& hand)
{
    hand.fill(NoCard);
    int slot = 0;
    for (int i = 1; i <= DeckSize && slot < HandSize; ++i)
        if (cards & (CardMask{1} << i)) hand[++slot] = Card::fromIndex(i);
}

// n cards drawn uniformly from the set (all of them when it holds no more).
CardMask drawFrom(CardMask set, int n, Random& random)
{
    std::array<int, DeckSize> pool{};
    int size = 0;
    for (int i = 1; i <= DeckSize; ++i)
        if (set & (CardMask{1} << i)) pool[static_cast<std::size_t>(size++)] = i;
    CardMask drawn = 0;
    // A partial Fisher-Yates shuffle: the first n places end up a uniform n-subset.
    for (int k = 0; k < n && k < size; ++k) {
        const int j = k + random.below(size - k);
        std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(j)]);
        drawn |= CardMask{1} << pool[static_cast<std::size_t>(k)];
    }
    return drawn;
}

} // namespace

CardMask HiddenCandidates(const HandSlots& own, const HandSlots& seen, const CardList52& absent)
{
    CardMask excluded = 0;
    for (const Card c : own)
        excluded |= cardBit(c);
    for (const Card c : seen)
        excluded |= cardBit(c);
    for (const Card c : absent)
        excluded |= cardBit(c);
    const CardMask deck = ((CardMask{1} << (DeckSize + 1)) - 1) & ~CardMask{1};
    return deck & ~excluded;
}

bool DrawHiddenHands(CardMask candidatesA, CardMask candidatesB, int kA, int kB, Random& random,
                     HiddenHands& out)
{
    // Cards only A may hold go to A, cards only B may hold to B; A's other cards are drawn from
    // those both may hold, and B takes what is left of them.
    const CardMask onlyA = candidatesA & ~candidatesB;
    const CardMask onlyB = candidatesB & ~candidatesA;
    const CardMask either = candidatesA & candidatesB;
    const bool fits = std::popcount(onlyA) <= kA && std::popcount(onlyB) <= kB &&
                      std::popcount(candidatesA | candidatesB) == kA + kB;
    CardMask a = 0;
    CardMask b = 0;
    if (fits) {
        a = onlyA | drawFrom(either, kA - std::popcount(onlyA), random);
        b = (candidatesA | candidatesB) & ~a;
    } else {
        a = drawFrom(candidatesA, kA, random);
        b = drawFrom(candidatesB & ~a, kB, random);
    }
    fillHand(a, out.A);
    fillHand(b, out.B);
    return fits;
}

} // namespace engine
