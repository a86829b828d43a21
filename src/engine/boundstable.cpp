/*
 * Keeps proven trick limits for card positions, so that a position met again, or one differing
 * only in cards the limits do not rest on, can be answered from memory. A key is built from the
 * hands by keyOf, then follows the play through removeCard and restoreCard, and setLeader must
 * renew its hash before it is looked up. find scans one bucket and either settles the question or
 * notes the alike entries left open; store takes that result back to narrow one of them or add an
 * entry.
 */
#include "engine/boundstable.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/cardmasks.h"

namespace engine {

// Buckets start at generation 0 and the table at 1, so all of them read as empty.
BoundsTable::BoundsTable()
    : m_entries(new Entry[Buckets * BucketSize]()), m_stamps(new std::uint32_t[Buckets * BucketSize]()),
      m_buckets(new Bucket[Buckets]())
{
}

BoundsTable::~BoundsTable() = default;

void BoundsTable::clear()
{
    // Raising the generation makes every bucket stale without touching the entries. When the
    // counter wraps to 0, old numbers could match again, so the buckets are reset and counting
    // restarts at 1, as 0 marks an unused bucket.
    if (++m_generation == 0) {
        for (std::size_t b = 0; b < Buckets; ++b)
            m_buckets[b] = Bucket{};
        m_generation = 1;
    }
}

BoundsTable::Key BoundsTable::keyOf(const Hands& hands, int leader)
{
    assert(leader >= 0 && leader < 4);
    Key key;
    key.leader = static_cast<std::uint8_t>(leader);
    for (std::size_t s = 0; s < 4; ++s) {
        const unsigned h1 = hands[1][s];
        const unsigned h2 = hands[2][s];
        const unsigned h3 = hands[3][s];
        const unsigned all = hands[0][s] | h1 | h2 | h3;
        for (std::size_t h = 0; h < 4; ++h)
            key.lengths |= static_cast<std::uint64_t>(cardCount(hands[h][s])) << (16 * h + 4 * s);
        std::uint64_t code = 0;
        // The first card goes to bit 62 for suits 0 and 2, to bit 30 for suits 1 and 3; thirteen
        // cards end at bit 6 of the lane.
        int shift = 32 * (1 - static_cast<int>(s % 2)) + 30;
        for (unsigned rest = all; rest; shift -= 2) {
            const unsigned bit = 1u << highBit(rest);
            rest &= ~bit;
            // A card is in one hand only, so the sum is that hand's number; hand 0 adds nothing,
            // and only the lengths tell its cards from empty places.
            code |= static_cast<std::uint64_t>(((h1 & bit) ? 1u : 0u) + ((h2 & bit) ? 2u : 0u) +
                                               ((h3 & bit) ? 3u : 0u))
                    << shift;
        }
        key.owners[s / 2] |= code;
    }
    setLeader(key, leader);
    return key;
}

void BoundsTable::setLeader(Key& key, int leader)
{
    assert(leader >= 0 && leader < 4);
    key.leader = static_cast<std::uint8_t>(leader);
    // The hash covers lengths and leader only, so it is stale after removeCard or restoreCard
    // until this runs. Different classes can share it (length 4 with leader 1, length 5 with
    // leader 0), hence the full comparison in alike.
    key.hash = (key.lengths ^ static_cast<std::uint64_t>(leader)) * 0x9E3779B97F4A7C15ull;
}

namespace {

// The holders' bits of the cards above the card `above` from the top of a 32-bit lane.
std::uint32_t laneAbove(int above)
{
    // Zero is handled apart because shifting 32 bits by 32 is undefined. Two cards above give
    // 0xF0000000.
    return above ? ~std::uint32_t{0} << (32 - 2 * above) : 0;
}

// The lane of suit s in a word of owners, and back.
int laneShift(std::size_t s)
{
    return s % 2 ? 0 : 32;
}

} // namespace

void BoundsTable::removeCard(Key& key, int hand, std::size_t suit, int above)
{
    assert(hand >= 0 && hand < 4 && suit < 4 && above >= 0 && above < 13);
    std::uint64_t& word = key.owners[suit / 2];
    const int shift = laneShift(suit);
    const auto lane = static_cast<std::uint32_t>(word >> shift);
    assert(static_cast<int>((lane >> (30 - 2 * above)) & 3u) == hand);
    // The cards above stay, the card's two bits drop out and the lower cards move up: holders 3,
    // 1, 2 with one above become 3, 2.
    const std::uint32_t cut = (lane & laneAbove(above)) | ((lane & ~laneAbove(above + 1)) << 2);
    word = (word & ~(std::uint64_t{0xFFFFFFFFu} << shift)) | (std::uint64_t{cut} << shift);
    key.lengths -= std::uint64_t{1} << (16 * hand + 4 * static_cast<int>(suit));
}

void BoundsTable::restoreCard(Key& key, int hand, std::size_t suit, int above)
{
    assert(hand >= 0 && hand < 4 && suit < 4 && above >= 0 && above < 13);
    std::uint64_t& word = key.owners[suit / 2];
    const int shift = laneShift(suit);
    const auto lane = static_cast<std::uint32_t>(word >> shift);
    // Undoes removeCard given the same arguments: the lower cards move down one place and the hand
    // fills the gap. Several removals must be undone in reverse order, since above counts the
    // cards held at that moment.
    const std::uint32_t back = (lane & laneAbove(above)) | ((lane & ~laneAbove(above)) >> 2) |
                               static_cast<std::uint32_t>(hand) << (30 - 2 * above);
    word = (word & ~(std::uint64_t{0xFFFFFFFFu} << shift)) | (std::uint64_t{back} << shift);
    key.lengths += std::uint64_t{1} << (16 * hand + 4 * static_cast<int>(suit));
}

namespace {

// The two bits a card of the top k cards of suit s in a word of owners.
std::uint64_t topMask(std::size_t s, int k)
{
    // With k = 2 the lane is 0xF0000000; k = 0 avoids an undefined shift by 64.
    const std::uint64_t lane = k ? ~std::uint64_t{0} << (64 - 2 * k) >> 32 : 0;
    return s % 2 ? lane : lane << 32;
}

// How many top cards of suit s a mask covers.
std::uint8_t topCount(const std::array<std::uint64_t, 2>& mask, std::size_t s)
{
    const std::uint64_t word = mask[s / 2];
    const auto lane = static_cast<std::uint32_t>(s % 2 ? word : word >> 32);
    // topMask sets an unbroken run of ones from the top, so half its length is k again.
    return static_cast<std::uint8_t>(std::countl_one(lane) / 2);
}

} // namespace

BoundsTable::Found BoundsTable::find(const Key& key, int need) const
{
    Found found;
    const std::size_t b = static_cast<std::size_t>(key.hash >> (64 - BucketBits));
    const std::uint32_t stamp = static_cast<std::uint32_t>(key.hash);
    const Bucket& bucket = m_buckets[b];
    if (bucket.generation != m_generation) return found;
    const Entry* const first = &m_entries[b * BucketSize];
    const std::uint32_t* const stamps = &m_stamps[b * BucketSize];
    for (int i = 0; i < bucket.used; ++i) {
        // The stamp is tested first, so most unlike entries are passed over without reading them.
        if (stamps[i] != stamp || !alike(first[i], key)) continue;
        const Entry& e = first[i];
        // Bounds 3..5 settle need 3 (reached) and need 6 (not reached), but leave need 4 open.
        if (e.lo >= need || e.hi < need) {
            found.settled = true;
            found.reached = e.lo >= need;
            for (std::size_t s = 0; s < 4; ++s)
                found.k[s] = topCount(e.mask, s);
            return found;
        }
        if (e.best.suit < 4) found.best = e.best;
        if (found.opens < static_cast<int>(found.open.size()))
            found.open[static_cast<std::size_t>(found.opens++)] = static_cast<std::uint8_t>(i);
    }
    return found;
}

void BoundsTable::store(const Key& key, const Found& found, const std::array<std::uint8_t, 4>& k, int left,
                        int need, bool reached, CardHint best)
{
    assert(need >= 1 && need <= left);
    const std::size_t b = static_cast<std::size_t>(key.hash >> (64 - BucketBits));
    const std::uint32_t stamp = static_cast<std::uint32_t>(key.hash);
    Bucket& bucket = m_buckets[b];
    if (bucket.generation != m_generation) bucket = Bucket{m_generation, 0, 0};
    Entry* const first = &m_entries[b * BucketSize];
    std::uint32_t* const stamps = &m_stamps[b * BucketSize];
    Entry e;
    e.lengths = key.lengths;
    e.leader = key.leader;
    for (std::size_t s = 0; s < 4; ++s) {
        assert(k[s] <= 13);
        e.mask[s / 2] |= topMask(s, k[s]);
    }
    // Holders outside the mask are cleared, as alike compares the masked key with this value for
    // equality.
    e.owners = {key.owners[0] & e.mask[0], key.owners[1] & e.mask[1]};
    e.lo = 0;
    e.hi = static_cast<std::uint8_t>(left);
    e.best = best;
    // The bounds of the same entry known before are narrowed, not lost: it was among the alike
    // entries find met.
    int slot = -1;
    // Other stores may have reused these slots since find ran, so each is compared in full before
    // its bounds are taken over.
    for (int j = 0; j < found.opens && slot < 0; ++j)
        if (const int i = found.open[static_cast<std::size_t>(j)];
            i < bucket.used && stamps[i] == stamp && first[i].lengths == e.lengths &&
            first[i].leader == e.leader && first[i].mask[0] == e.mask[0] && first[i].mask[1] == e.mask[1] &&
            first[i].owners[0] == e.owners[0] && first[i].owners[1] == e.owners[1])
            slot = i;
    if (slot >= 0) {
        e.lo = first[slot].lo;
        e.hi = first[slot].hi;
    } else if (bucket.used < BucketSize) {
        slot = bucket.used++;
    } else {
        // A full bucket is overwritten in rotation, from entry 0 to the last and round again.
        slot = bucket.victim;
        bucket.victim = static_cast<std::uint8_t>((bucket.victim + 1) % BucketSize);
    }
    // From 0..5 with need 3, success leaves 3..5 and failure 0..2; need is at least 1, so hi
    // cannot drop below 0.
    if (reached)
        e.lo = static_cast<std::uint8_t>(std::max(static_cast<int>(e.lo), need));
    else
        e.hi = static_cast<std::uint8_t>(std::min(static_cast<int>(e.hi), need - 1));
    first[slot] = e;
    stamps[slot] = stamp;
}

} // namespace engine
