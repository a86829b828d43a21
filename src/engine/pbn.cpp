/*
 * Converts deals between one line of text and card slots per seat, and single letters to and from
 * seats and strains. Parsing walks the text once with one index, hand by hand from the seat named
 * first, and stops at the first violation, leaving the reason in error. Formatting goes through
 * seats, suits and ranks in the same order, so four equal, non-empty hands without duplicates come
 * out as text the parser accepts. Both directions rest on the suit order and rank letters declared
 * at the top.
 */
#include "engine/pbn.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<Suit, SuitCount> PbnSuits{Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
constexpr std::string_view RankLetters = "23456789TJQKA";

std::optional<Rank> rankFromLetter(char c)
{
    const auto i = RankLetters.find(c);
    if (i == std::string_view::npos) return std::nullopt;
    // Rank values start at 1 and the letters run upwards, so '2' gives 1, 'T' gives 9 and 'A'
    // gives 13.
    return static_cast<Rank>(i + 1);
}

} // namespace

std::optional<Seat> SeatFromLetter(char c)
{
    switch (c) {
    case 'N':
        return Seat::North;
    case 'E':
        return Seat::East;
    case 'S':
        return Seat::South;
    case 'W':
        return Seat::West;
    default:
        return std::nullopt;
    }
}

char SeatLetter(Seat s)
{
    // The '?' fills index 0. The string relies on the seat numbers West 1, North 2, East 3, South
    // 4 and must change with them.
    constexpr std::string_view letters = "?WNES";
    return letters[static_cast<std::size_t>(toInt(s))];
}

std::optional<Strain> StrainFromLetter(char c)
{
    switch (c) {
    case 'S':
        return Strain::Spades;
    case 'H':
        return Strain::Hearts;
    case 'D':
        return Strain::Diamonds;
    case 'C':
        return Strain::Clubs;
    case 'N':
        return Strain::NoTrump;
    default:
        return std::nullopt;
    }
}

char StrainLetterOf(Strain s)
{
    constexpr std::string_view letters = "?CDHSN";
    return letters[static_cast<std::size_t>(s)];
}

std::optional<PbnDeal> ParsePbnDeal(std::string_view text, std::string& error)
{
    const auto fail = [&error](std::string why) -> std::optional<PbnDeal> {
        error = std::move(why);
        return std::nullopt;
    };
    // The size test comes first so that both characters can be read, and the seat test makes the
    // dereference below valid.
    if (text.size() < 2 || text[1] != ':' || !SeatFromLetter(text[0]))
        return fail("the deal must start with N:, E:, S: or W:");
    PbnDeal deal;
    Seat seat = *SeatFromLetter(text[0]);
    std::uint64_t seen = 0;
    std::size_t i = 2;
    for (int h = 0; h < 4; ++h, seat = nextSeat(seat)) {
        if (h > 0) {
            // Exactly one blank is taken. A second one would make the next hand empty, which then
            // fails the four-suit test.
            if (i >= text.size() || text[i] != ' ') return fail("the four hands must be separated by blanks");
            ++i;
        }
        int cards = 0;
        std::size_t suit = 0;
        for (; i < text.size() && text[i] != ' '; ++i) {
            const char c = text[i];
            if (c == '.') {
                // Counting before the test keeps suit within 0..3, so the lookup in PbnSuits below
                // stays in range.
                if (++suit >= PbnSuits.size()) return fail("a hand has more than four suits");
                continue;
            }
            const auto rank = rankFromLetter(c);
            if (!rank) return fail(std::string("unknown rank '") + c + "'");
            const Card card(*rank, PbnSuits[suit]);
            if (seen & (std::uint64_t{1} << card.index())) return fail("a card appears twice");
            seen |= std::uint64_t{1} << card.index();
            // The limit is tested before the write, and the count is raised first, so cards land
            // in slots 1..13 in text order.
            if (++cards > HandSize) return fail("a hand has more than 13 cards");
            deal.Hands[seat][cards] = card;
        }
        // A void still needs its dots: thirteen spades are written as the ranks followed by three
        // dots.
        if (suit != 3) return fail("a hand must have four suits separated by dots");
        if (h == 0)
            deal.CardsPerHand = cards;
        else if (cards != deal.CardsPerHand)
            return fail("the hands are not of equal length");
    }
    // The loop above stops at a blank, so even a trailing blank is refused here.
    if (i != text.size()) return fail("text after the fourth hand");
    if (deal.CardsPerHand < 1) return fail("the hands are empty");
    return deal;
}

std::string FormatPbnDeal(const BySeat<HandSlots>& hands, Seat first)
{
    std::string text{SeatLetter(first), ':'};
    Seat seat = first;
    for (int h = 0; h < 4; ++h, seat = nextSeat(seat)) {
        if (h > 0) text += ' ';
        for (std::size_t s = 0; s < PbnSuits.size(); ++s) {
            if (s > 0) text += '.';
            // The slots are scanned for each rank, so the output is sorted whatever order the hand
            // is in.
            for (int r = RankCount; r >= 1; --r)
                for (const Card c : hands[seat])
                    if (c == Card(static_cast<Rank>(r), PbnSuits[s]))
                        text += RankLetters[static_cast<std::size_t>(r - 1)];
        }
    }
    return text;
}

} // namespace engine
