/*
 * Remembers search values in a fixed hash table with linear probing, emptied by advancing a
 * generation number instead of wiping the memory. Lookup and storing probe from the same home
 * slot, and an entry of another generation counts as free and ends the probe. The limit on stored
 * entries keeps some slots free, so both loops end.
 */
#include "engine/positioncache.h"

#include <cassert>

namespace engine {

std::uint64_t PositionCache::key(const std::array<std::uint16_t, 4>& heldMasks, int mover)
{
    std::uint64_t k = static_cast<std::uint64_t>(mover) << 52;
    // Masking to 13 bits keeps a hand's field from spilling into the next one.
    for (std::size_t i = 0; i < 4; ++i)
        k |= static_cast<std::uint64_t>(heldMasks[i] & 0x1FFF) << (13 * i);
    return k;
}

PositionCache::PositionCache() : m_entries(new Entry[TableSize]()) {}

void PositionCache::clear()
{
    m_counts.fill(0);
    m_total = 0;
    // Generation 0 marks entries never written, so the current number must not be 0.
    if (++m_generation == 0) {
        // After four billion samples the stamps wrap: wipe them once.
        for (std::size_t i = 0; i < TableSize; ++i)
            m_entries[i].generation = 0;
        m_generation = 1;
    }
}

std::optional<PositionCache::Value> PositionCache::find(std::uint64_t key) const
{
    for (std::size_t i = home(key);; i = (i + 1) & (TableSize - 1)) {
        const Entry& e = m_entries[i];
        if (e.generation != m_generation) return std::nullopt;
        if (e.key == key) return e.value;
    }
}

bool PositionCache::store(int cards, std::uint64_t key, Value value)
{
    assert(cards >= MinCards && cards <= MaxCards);
    int& n = m_counts[index(cards)];
    if (n > StoreLimit || m_total >= MaxEntries) return false;
    // Storing a key again replaces its value but is still counted.
    ++n;
    ++m_total;
    for (std::size_t i = home(key);; i = (i + 1) & (TableSize - 1)) {
        Entry& e = m_entries[i];
        if (e.generation != m_generation || e.key == key) {
            e = {key, m_generation, value};
            return true;
        }
    }
}

} // namespace engine
