#pragma once
// Searched positions of one sampled deal, so that a position reached again by another order of
// cards is not searched twice. Only positions at the start of a trick are kept, by the cards the
// mover holds (3..12), at most StoreLimit + 1 of each card count and no more than the table holds
// in all; what is kept is the value of a complete search, never a value cut off against a bound.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class PositionCache
{
  public:
    // Stores stop once a card count holds more than this many positions.
    static constexpr int StoreLimit = 48000;
    static constexpr int MinCards = 3;
    static constexpr int MaxCards = 12;

    // Key layout (one 64-bit word): bits 0..51 are the four hands' held-slot masks, 13 bits each
    // (bit v - 1 set when slot v still holds its card), in the fixed order of the sample's hands;
    // bits 52..53 the hand to move. Within a sample the hands never change, so this names the
    // cards still held exactly, which is all the value depends on.
    static std::uint64_t key(const std::array<std::uint16_t, 4>& heldMasks, int mover);

    struct Value
    {
        std::uint8_t tricks13 = 0; // tricks from here of labels 1 and 3
        std::uint8_t tricks24 = 0; // and of labels 2 and 4
    };

    PositionCache();

    // Forgets every position (a new sample).
    void clear();
    std::optional<Value> find(std::uint64_t key) const;
    // False once the card count is full.
    bool store(int cards, std::uint64_t key, Value value);
    int count(int cards) const { return m_counts[index(cards)]; }

  private:
    // One open-addressing table for every card count (the key tells them apart), kept below
    // three quarters full: 4 MB a search.
    static constexpr int TableBits = 18;
    static constexpr std::size_t TableSize = std::size_t{1} << TableBits;
    static constexpr int MaxEntries = static_cast<int>(TableSize / 4 * 3);
    static constexpr int Levels = MaxCards - MinCards + 1;

    struct Entry
    {
        std::uint64_t key = 0;
        std::uint32_t generation = 0; // the entry is live when it equals m_generation
        Value value;
    };

    static std::size_t index(int cards) { return static_cast<std::size_t>(cards - MinCards); }
    static std::size_t home(std::uint64_t key)
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - TableBits));
    }

    std::unique_ptr<Entry[]> m_entries; // TableSize
    std::array<int, Levels> m_counts{};
    int m_total = 0;
    std::uint32_t m_generation = 1;
};

} // namespace engine
