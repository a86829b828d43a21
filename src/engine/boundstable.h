#pragma once
// The exact solver's table of bounds: what is known of classes of positions at the start of a
// trick. One table a solver (109 MB), renewed for each deal it solves.
#include <array>
#include <cstdint>
#include <memory>

namespace engine {

// A card by its suit and the number of cards of the suit still out above it, so that it names
// the same card in positions that differ in lower cards. Suit 4: none.
struct CardHint
{
    std::uint8_t suit = 4;
    std::uint8_t above = 0;
    bool operator==(const CardHint&) const = default;
};

class BoundsTable
{
  public:
    // Per hand (in play order from the root's leader) and suit a 13-bit mask of cards held.
    using Hands = std::array<std::array<std::uint16_t, 4>, 4>;

    // Key layout. A class of positions is the hand on lead (0..3) and the suit lengths of every
    // hand (4 bits a hand and suit, at bit 16 * hand + 4 * suit of `lengths`); a hash of the two
    // picks a bucket of BucketSize entries and a 32-bit stamp screens them. Within the class the
    // holders of the cards still out, two bits a card (the hand), from the top: suit s in the 32
    // bits of owners[s / 2] at bit 32 * (1 - s % 2), its highest card in the highest two. An
    // entry keeps these for the top k[s] cards of each suit its bounds rest on, with a mask of
    // them: a position matches an entry of its class whose top cards lie with the same hands, as
    // lower cards and the cards already played do not matter.
    struct Key
    {
        std::uint64_t lengths = 0;
        std::array<std::uint64_t, 2> owners{};
        std::uint8_t leader = 0;
        std::uint64_t hash = 0; // the bucket in the high bits, the stamp in the low 32
    };
    static Key keyOf(const Hands& hands, int leader);
    // The key kept up as cards are played: hand h gives up, or takes back, its card of suit s
    // below `above` cards of the suit still held; the hand on lead is set at the trick's start.
    static void removeCard(Key& key, int hand, std::size_t suit, int above);
    static void restoreCard(Key& key, int hand, std::size_t suit, int above);
    static void setLeader(Key& key, int leader);

    // An entry alike to a position: whether it settles the question asked, the answer, the top
    // cards of each suit the answer rests on; or else the lead that settled an alike position.
    struct Found
    {
        bool settled = false;
        bool reached = false;
        std::array<std::uint8_t, 4> k{};
        CardHint best;
        // The first alike entries that did not settle it: the only ones the answer can narrow.
        std::array<std::uint8_t, 4> open{};
        int opens = 0;
    };

    BoundsTable();
    ~BoundsTable();
    BoundsTable(const BoundsTable&) = delete;
    BoundsTable& operator=(const BoundsTable&) = delete;

    // Forgets every entry (a new deal).
    void clear();

    // Whether the side of the root's leader takes at least need tricks from this position, by
    // the entries alike to it.
    Found find(const Key& key, int need) const;

    // The side of the root's leader takes at least need tricks from here (reached) or fewer, of
    // left; the answer rests on the top k[s] cards of each suit; best settled it. found is what
    // find said of the position.
    void store(const Key& key, const Found& found, const std::array<std::uint8_t, 4>& k, int left, int need,
               bool reached, CardHint best);

  private:
    static constexpr int BucketBits = 14;
    static constexpr std::size_t Buckets = std::size_t{1} << BucketBits;
    static constexpr int BucketSize = 128;

    struct Entry
    {
        std::uint64_t lengths = 0;
        std::array<std::uint64_t, 2> owners{}; // of the top k[s] cards only
        std::array<std::uint64_t, 2> mask{};   // two bits for each of those
        std::uint8_t leader = 0;
        std::uint8_t lo = 0; // the tricks from here of the root leader's side lie in lo..hi
        std::uint8_t hi = 0;
        CardHint best;
    };
    // The entries of a bucket in use are its first `used`, where its generation is the table's.
    struct Bucket
    {
        std::uint32_t generation = 0;
        std::uint8_t used = 0;
        std::uint8_t victim = 0; // the entry a new class replaces once the bucket is full
    };

    static bool alike(const Entry& e, const Key& key)
    {
        return (key.owners[0] & e.mask[0]) == e.owners[0] && (key.owners[1] & e.mask[1]) == e.owners[1] &&
               e.lengths == key.lengths && e.leader == key.leader;
    }

    std::unique_ptr<Entry[]> m_entries;
    std::unique_ptr<std::uint32_t[]> m_stamps; // per entry the hash of its class
    std::unique_ptr<Bucket[]> m_buckets;
    std::uint32_t m_generation = 1;
};

} // namespace engine
