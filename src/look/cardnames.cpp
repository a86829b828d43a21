/*
 * Builds resource names for card faces, backs, suit pictures and table backgrounds by joining
 * short stems and codes from fixed tables. Lookups by number check the range first and give an
 * empty part for a number outside it, so no table is read past its end. A face name takes its stem
 * from suit and rank and its code from faceCode, where the borrowing table may swap in another
 * deck's code. Nothing here keeps state or opens a pack, so the functions can be called in any
 * order.
 */
#include "look/cardnames.h"

#include <array>

namespace cards {

namespace {

// The position is the deck number, so moving an entry renames another deck's pictures. Codes need
// not be unique: decks 9 and 40 are both "Fra", and only deckLibrary tells their pictures apart.
constexpr std::array<const char*, DeckCount> DeckCodes{
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat",
    "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2",
    "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas",
    "Rus", "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};

// Decks that borrow their pip cards and aces from another deck.
struct Borrowing
{
    int deck;
    const char* pip;
    const char* ace;
};
// Jack, queen and king are not borrowed. Deck 25 takes its two to ten from "Rhi", while its ace
// entry "Boy" is its own code.
constexpr Borrowing Borrowings[] = {{6, "Mod", "Cor"},  {7, "Mod", "Mod"},  {10, "Mod", "Mod"},
                                    {13, "Mod", "Mod"}, {19, "Sea", "Sea"}, {20, "Sea", "Sea"},
                                    {25, "Rhi", "Boy"}, {27, "Big", "USR"}};

constexpr std::array<const char*, BackFamilyCount> BackFamilyCodes{
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

constexpr std::array<const char*, 10> BackStems{"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                                "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};

constexpr std::array<const char*, BackgroundColourCount> ColourCodes{"Gr", "Re", "Or", "Ye",
                                                                     "B1", "B2", "Fi"};

constexpr std::array<const char*, 4> SuitStems{"Ch", "Bu", "Kr", "Pi"};
constexpr std::array<const char*, 4> SuitWords{"Cher", "Bubi", "Kres", "Piki"};
constexpr std::array<const char*, 13> RankParts{"02", "03", "04", "05", "06", "07", "08",
                                                "09", "10", "2J", "3Q", "4K", "5A"};

// Null means that the deck borrows nothing and the callers fall back to DeckCode.
const Borrowing* borrowing(int deck)
{
    for (const Borrowing& b : Borrowings)
        if (b.deck == deck) return &b;
    return nullptr;
}

bool validDeck(int deck)
{
    return deck >= 0 && deck < DeckCount;
}

} // namespace

QString suitStem(int suit)
{
    return suit >= 1 && suit <= 4 ? QLatin1String(SuitStems[suit - 1]) : QString();
}

QString rankPart(int rank)
{
    // The rank is one below the number on the card: rank 9 reads entry 8, "10".
    return rank >= 1 && rank <= 13 ? QLatin1String(RankParts[rank - 1]) : QString();
}

QString pictureStem(int suit, int rank)
{
    return suitStem(suit) + rankPart(rank);
}

QString DeckCode(int deck)
{
    return validDeck(deck) ? QLatin1String(DeckCodes[deck]) : QString();
}

QString PipCode(int deck)
{
    const Borrowing* b = borrowing(deck);
    return b ? QLatin1String(b->pip) : DeckCode(deck);
}

QString AceCode(int deck)
{
    const Borrowing* b = borrowing(deck);
    return b ? QLatin1String(b->ace) : DeckCode(deck);
}

QString SuitCode(int deck)
{
    // Deck 11 is not in the borrowing table, so its two to ten keep "Nat" and only its suit
    // pictures change.
    return deck == 11 ? QStringLiteral("Mod") : PipCode(deck);
}

QString faceCode(int deck, int rank)
{
    // Rank 9 is the ten. Deck 19 gives "Sea" for it, "Cl2" for ranks 10 to 12 and "Sea" again for
    // the ace.
    if (rank <= 9) return PipCode(deck);
    return rank == 13 ? AceCode(deck) : DeckCode(deck);
}

bool isWideDeck(int deck)
{
    return (deck >= 0 && deck <= 27) || deck == 40 || deck == 45;
}

QString deckLibrary(int deck)
{
    if (deck >= 1 && deck <= 31) return QStringLiteral("QorCards06A.dll");
    if (deck >= 32 && deck <= 39) return QStringLiteral("QorCards06B.dll");
    if (deck >= 40 && deck <= 47) return QStringLiteral("QorCards06C.dll");
    // Deck 0 and a number outside the table end here alike.
    return {};
}

int faceWidth(int deck)
{
    return isWideDeck(deck) ? WideWidth : NarrowWidth;
}

QString faceName(int deck, int suit, int rank, bool pngMode)
{
    const QString suffix = pngMode ? QStringLiteral("B") : QString();
    // The suffix is added after the capitals, and no deck code is used: the jack of hearts is
    // "CH2J" or "CH2JB". In deck 25 the PNG ace of hearts is "Ch5ABoyB".
    if (deck == 0) return pictureStem(suit, rank).toUpper() + suffix;
    return pictureStem(suit, rank) + faceCode(deck, rank) + suffix;
}

QString suitIconName(int deck, int suit)
{
    return suit >= 1 && suit <= 4 ? QLatin1String(SuitWords[suit - 1]) + SuitCode(deck) : QString();
}

QString suitSymbolName(int deck, int suit)
{
    return suitIconName(deck, suit) + QLatin1Char('B');
}

QString BackFamilyCode(int family)
{
    return family >= 0 && family < BackFamilyCount ? QLatin1String(BackFamilyCodes[family]) : QString();
}

int backCount(int family)
{
    return family >= 8 && family <= 11 ? 10 : 7;
}

QString backStem(int back)
{
    // This is the range of the table, not of a family; backCount gives the family's own limit.
    return back >= 1 && back <= 10 ? QLatin1String(BackStems[back - 1]) : QString();
}

QString backName(int family, int back, bool pngMode, bool wide)
{
    // The width matters only in the PNG modes: back 8 of family 8 is "Ob08XXAni" as a bitmap and
    // "Ob08XXAniU" for a narrow deck.
    const QString suffix = !pngMode ? QString() : wide ? QStringLiteral("B") : QStringLiteral("U");
    return backStem(back) + BackFamilyCode(family) + suffix;
}

bool backIsOwn(int family, bool pngMode, bool wide)
{
    return family == 0 && (wide || !pngMode);
}

QString BackgroundColourCode(int colour)
{
    return colour >= 0 && colour < BackgroundColourCount ? QLatin1String(ColourCodes[colour]) : QString();
}

QString backgroundName(int style, int colour, bool baseSize)
{
    const QString suffix = baseSize ? QString() : QStringLiteral("B");
    if (style == 2 && colour == 0) return QStringLiteral("FonG") + suffix;
    // The style is padded with a zero to two digits: style 3, colour 4 in a larger window is
    // "Fon03B1B".
    return QStringLiteral("Fon%1").arg(style, 2, 10, QLatin1Char('0')) + BackgroundColourCode(colour) +
           suffix;
}

} // namespace cards
