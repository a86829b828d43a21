#pragma once
// The small value types of the bridge rules: screen positions, table seats, sides, suits, strains,
// ranks, call codes and a one-byte card, with the conversions to the two-byte card codes that the
// files and the wire carry (code page 1251, rank character then suit character).
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/numeric.h"

namespace engine {

// Where a hand is drawn: 1 left, 2 top, 3 right, 4 bottom (the local player). Hands, the trick,
// roles, the dealer and the declarer are kept by screen position.
enum class Position : std::uint8_t { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4 };
// Where a player sits at the table: 1 West, 2 North, 3 East, 4 South. The auction is kept by seat.
enum class Seat : std::uint8_t { None = 0, West = 1, North = 2, East = 3, South = 4 };
// Screen sides of the score: 1 = positions 1 and 3, 2 = positions 2 and 4 (the local player's).
enum class Side : std::uint8_t { LeftRight = 1, TopBottom = 2 };
constexpr int PositionCount = 4;
constexpr int SeatCount = 4;
constexpr int SideCount = 2;

constexpr int toInt(Position p)
{
    return static_cast<int>(p);
}
constexpr int toInt(Seat s)
{
    return static_cast<int>(s);
}
constexpr int toInt(Side s)
{
    return static_cast<int>(s);
}

// n in 1..4 read round the table, whatever its sign: 5 -> 1, 0 -> 4, -1 -> 3.
inline int wrap4(int n)
{
    return platform::mod(n - 1, 4) + 1;
}
inline Position positionAt(int n)
{
    return static_cast<Position>(wrap4(n));
}
inline Seat seatAt(int n)
{
    return static_cast<Seat>(wrap4(n));
}
// Play and the auction go round in rising order, 4 followed by 1.
inline Position nextPosition(Position p, int steps = 1)
{
    return positionAt(toInt(p) + steps);
}
inline Seat nextSeat(Seat s, int steps = 1)
{
    return seatAt(toInt(s) + steps);
}
inline Position partnerOf(Position p)
{
    return nextPosition(p, 2);
}
inline Seat partnerOf(Seat s)
{
    return nextSeat(s, 2);
}
constexpr Side sideOf(Position p)
{
    return toInt(p) % 2 == 1 ? Side::LeftRight : Side::TopBottom;
}
constexpr Side otherSide(Side s)
{
    return s == Side::LeftRight ? Side::TopBottom : Side::LeftRight;
}

// Suits in the order of the card codes and the shuffle: 1 hearts, 2 diamonds, 3 clubs, 4 spades.
// None is the suit of an empty slot; it is never a trump and never the led suit of a real trick.
enum class Suit : std::uint8_t { None = 0, Hearts = 1, Diamonds = 2, Clubs = 3, Spades = 4 };
constexpr int SuitCount = 4;
constexpr std::array<Suit, SuitCount> AllSuits{Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};

// Strains in the order of the bids: 1 clubs, 2 diamonds, 3 hearts, 4 spades, 5 no trump.
enum class Strain : std::uint8_t { None = 0, Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4, NoTrump = 5 };
constexpr int StrainCount = 5;

// The suit a strain names; no trump (and None) name no suit.
constexpr Suit suitOf(Strain s)
{
    switch (s) {
    case Strain::Clubs:
        return Suit::Clubs;
    case Strain::Diamonds:
        return Suit::Diamonds;
    case Strain::Hearts:
        return Suit::Hearts;
    case Strain::Spades:
        return Suit::Spades;
    default:
        return Suit::None;
    }
}

// RankValue: 1 two .. 13 ace.
enum class Rank : std::uint8_t {
    None = 0,
    Two = 1,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    Jack,
    Queen,
    King,
    Ace = 13
};
constexpr int RankCount = 13;
// The rank value of a played slot in the marks beside the hands.
constexpr std::uint8_t PlayedMark = 99;
// What a rank query answers when it finds nothing.
constexpr std::uint8_t NoRank = 20;

// Code page 1251 bytes of the card codes.
namespace cp {
constexpr unsigned char Jack = 0xC2;     // В
constexpr unsigned char Queen = 0xC4;    // Д
constexpr unsigned char King = 0xCA;     // К
constexpr unsigned char Ace = 0xD2;      // Т
constexpr unsigned char Hearts = 0xF7;   // ч
constexpr unsigned char Diamonds = 0xE1; // б
constexpr unsigned char Clubs = 0xEA;    // к
constexpr unsigned char Spades = 0xEF;   // п
constexpr unsigned char NoTrump = '#';
constexpr unsigned char Empty = '#'; // both bytes of "##"
} // namespace cp

// The rank character of a card code: "2".."9", "1" for the ten, then В Д К Т; 0 for no rank.
constexpr unsigned char rankChar(Rank r)
{
    constexpr std::array<unsigned char, RankCount + 1> chars{
        0, '2', '3', '4', '5', '6', '7', '8', '9', '1', cp::Jack, cp::Queen, cp::King, cp::Ace};
    const auto i = static_cast<std::size_t>(r);
    return i <= RankCount ? chars[i] : 0;
}

constexpr Rank rankFromChar(unsigned char c)
{
    for (int r = 1; r <= RankCount; ++r)
        if (rankChar(static_cast<Rank>(r)) == c) return static_cast<Rank>(r);
    return Rank::None;
}

// The suit byte of a card code and of TrumpLetter.
constexpr unsigned char suitLetter(Suit s)
{
    switch (s) {
    case Suit::Hearts:
        return cp::Hearts;
    case Suit::Diamonds:
        return cp::Diamonds;
    case Suit::Clubs:
        return cp::Clubs;
    case Suit::Spades:
        return cp::Spades;
    default:
        return 0;
    }
}

constexpr Suit suitFromLetter(unsigned char c)
{
    for (Suit s : AllSuits)
        if (suitLetter(s) == c) return s;
    return Suit::None;
}

// The code page byte of a contract's strain: a suit byte, '#' for no trump.
constexpr unsigned char strainLetter(Strain s)
{
    return s == Strain::NoTrump ? cp::NoTrump : suitLetter(suitOf(s));
}

// One card in one byte: 0 is the empty slot "##", 1..52 = (rank - 1) * 4 + suit, the numbering of
// the shuffle (1 = two of hearts, 2 = two of diamonds, ..., 52 = ace of spades).
class Card
{
  public:
    constexpr Card() = default;
    constexpr Card(Rank r, Suit s)
        : m_index(r == Rank::None || s == Suit::None
                      ? 0
                      : static_cast<std::uint8_t>((static_cast<int>(r) - 1) * 4 + static_cast<int>(s)))
    {
    }
    static constexpr Card fromIndex(int index)
    {
        assert(index >= 0 && index <= 52);
        Card c;
        c.m_index = static_cast<std::uint8_t>(index);
        return c;
    }

    constexpr int index() const { return m_index; }
    constexpr bool isEmpty() const { return m_index == 0; }
    constexpr bool isCard() const { return m_index != 0; }
    constexpr Rank rank() const { return isEmpty() ? Rank::None : static_cast<Rank>((m_index - 1) / 4 + 1); }
    constexpr Suit suit() const { return isEmpty() ? Suit::None : static_cast<Suit>((m_index - 1) % 4 + 1); }
    // RankValue as the hands keep it beside the card: 1..13, 99 for an empty (played) slot.
    constexpr std::uint8_t rankValue() const
    {
        return isEmpty() ? PlayedMark : static_cast<std::uint8_t>(rank());
    }

    friend constexpr bool operator==(Card, Card) = default;

  private:
    std::uint8_t m_index = 0;
};

constexpr Card NoCard{};
constexpr int DeckSize = 52;
constexpr int HandSize = 13;

// The two code page 1251 bytes of a card code; "##" for an empty slot.
using CardCode = std::array<char, 2>;

constexpr CardCode cardCode(Card c)
{
    if (c.isEmpty()) return {static_cast<char>(cp::Empty), static_cast<char>(cp::Empty)};
    return {static_cast<char>(rankChar(c.rank())), static_cast<char>(suitLetter(c.suit()))};
}

// A card from its code (only the first two bytes count); "##" is the empty slot. Anything else,
// such as the "No" and "--" places or a short text, is no card at all.
constexpr std::optional<Card> cardFromCode(std::string_view code)
{
    if (code.size() < 2) return std::nullopt;
    const auto r = static_cast<unsigned char>(code[0]);
    const auto s = static_cast<unsigned char>(code[1]);
    if (r == cp::Empty && s == cp::Empty) return NoCard;
    const Rank rank = rankFromChar(r);
    const Suit suit = suitFromLetter(s);
    if (rank == Rank::None || suit == Suit::None) return std::nullopt;
    return Card(rank, suit);
}

// CallCode: 0 none, 1..35 bids = (level - 1) * 5 + strain, 36 double, 37 redouble, 38 pass.
// Bids compare by their codes.
enum class CallCode : std::uint8_t { None = 0, Double = 36, Redouble = 37, Pass = 38 };
constexpr int BidCount = 35;

constexpr int toInt(CallCode c)
{
    return static_cast<int>(c);
}
constexpr bool isBid(CallCode c)
{
    return toInt(c) >= 1 && toInt(c) <= BidCount;
}
constexpr CallCode makeBid(int level, Strain s)
{
    assert(level >= 1 && level <= 7 && s != Strain::None);
    return static_cast<CallCode>((level - 1) * 5 + static_cast<int>(s));
}
constexpr int bidLevel(CallCode c)
{
    return isBid(c) ? (toInt(c) - 1) / 5 + 1 : 0;
}
constexpr Strain bidStrain(CallCode c)
{
    return isBid(c) ? static_cast<Strain>(toInt(c) - 5 * (bidLevel(c) - 1)) : Strain::None;
}

// The letter a call names, as the auction grid and the declarer search compare it: the suit
// letter, '#' for no trump, '0' for anything that is not a bid.
constexpr char16_t CallStrain(CallCode c)
{
    switch (bidStrain(c)) {
    case Strain::Clubs:
        return u'к';
    case Strain::Diamonds:
        return u'б';
    case Strain::Hearts:
        return u'ч';
    case Strain::Spades:
        return u'п';
    case Strain::NoTrump:
        return u'#';
    default:
        return u'0';
    }
}

// Vulnerability by table sides.
enum class Vul : std::uint8_t { None = 0, EastWest = 1, NorthSouth = 2, Both = 3 };

// SeatRole: 1 declarer, 2 defender, 3 dummy.
enum class Role : std::uint8_t { None = 0, Declarer = 1, Defender = 2, Dummy = 3 };

// A fixed array read with the 1-based indices of the rules (positions, seats, slots, rounds).
// The index may be an int or one of the enums above; it is checked in debug builds.
template <class T, int N> struct OneBased
{
    std::array<T, N> items{};

    template <class I> constexpr T& operator[](I i)
    {
        const int k = static_cast<int>(i);
        assert(k >= 1 && k <= N);
        return items[static_cast<std::size_t>(k - 1)];
    }
    template <class I> constexpr const T& operator[](I i) const
    {
        const int k = static_cast<int>(i);
        assert(k >= 1 && k <= N);
        return items[static_cast<std::size_t>(k - 1)];
    }
    constexpr void fill(const T& value) { items.fill(value); }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    static constexpr int size() { return N; }
    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};

template <class T> using ByPosition = OneBased<T, PositionCount>;
template <class T> using BySeat = OneBased<T, SeatCount>;
template <class T> using BySide = OneBased<T, SideCount>;

} // namespace engine
