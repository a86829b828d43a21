/*
 * Pins down the two-byte card code and the resource names built for decks, backs and backgrounds.
 * A code is made from text, raw bytes or a suit and rank, and the rank, suit, load index and
 * picture stem are read back from it. Codes that stand for no card must give the neutral answers
 * 0, -1 and an empty stem. The name tests work from plain deck, family and colour numbers and need
 * no pictures loaded.
 */
#include "look/cardcode.h"

#include <gtest/gtest.h>

#include "look/cardnames.h"

namespace {

// The source text is UTF-8, while the code keeps one Windows-1251 byte per character, so к goes in
// as two bytes and is stored as EA.
TStr2 code(const char* text)
{
    return TStr2::fromText(QString::fromUtf8(text));
}

// Ranks run from 1 for the two to 13 for the ace; suits are 1 hearts, 2 diamonds, 3 clubs, 4
// spades.
struct CardCase
{
    const char* code;
    int rank, suit;
    const char* stem;
    QByteArray bytes;
};

} // namespace

TEST(CardCodes, TableOfCodesRanksSuitsAndStems)
{
    // The ten is written "1", since a rank has just one character. In the stems number cards have
    // two digits, while court cards and aces have a digit from 2 to 5 before their letter, as in
    // 2J and 5A.
    const CardCase cases[] = {
        {"1к", 9, 3, "Kr10", QByteArray("\x31\xEA")},  {"Вч", 10, 1, "Ch2J", QByteArray("\xC2\xF7")},
        {"Тп", 13, 4, "Pi5A", QByteArray("\xD2\xEF")}, {"2ч", 1, 1, "Ch02", QByteArray("\x32\xF7")},
        {"Дп", 11, 4, "Pi3Q", QByteArray("\xC4\xEF")}, {"Кб", 12, 2, "Bu4K", QByteArray("\xCA\xE1")},
        {"Тб", 13, 2, "Bu5A", QByteArray("\xD2\xE1")}, {"9к", 8, 3, "Kr09", QByteArray("\x39\xEA")},
    };
    for (const CardCase& c : cases) {
        const TStr2 card = code(c.code);
        EXPECT_EQ(card.bytes(), c.bytes) << c.code;
        EXPECT_EQ(RankValue(card), c.rank) << c.code;
        EXPECT_EQ(SuitNumber(card), c.suit) << c.code;
        EXPECT_EQ(PictureStem(card), QLatin1String(c.stem)) << c.code;
        // Suit comes first here and rank second; both are plain numbers, so a swap would compile.
        EXPECT_EQ(CardCodeOf(c.suit, c.rank), card) << c.code;
        EXPECT_EQ(card.text(), QString::fromUtf8(c.code));
    }
}

TEST(CardCodes, EveryCardHasItsOwnIndexInTheLoadOrder)
{
    // Two of hearts, diamonds, clubs, spades, then the threes ...
    EXPECT_EQ(CardIndex(code("2ч")), 0);
    EXPECT_EQ(CardIndex(code("2п")), 3);
    EXPECT_EQ(CardIndex(code("3ч")), 4);
    // The index is (rank - 1) x 4 + suit - 1, so the ace of spades gives 12 x 4 + 3 = 51.
    EXPECT_EQ(CardIndex(code("Тп")), 51);
    std::vector<bool> seen(CardCount);
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            const int index = CardIndex(CardCodeOf(suit, rank));
            // Stops the test before a -1 could be used as a position in seen.
            ASSERT_GE(index, 0);
            EXPECT_FALSE(seen[std::size_t(index)]);
            seen[std::size_t(index)] = true;
        }
}

TEST(CardCodes, SpecialAndForeignCodesAreNoCards)
{
    // Besides the special codes: a rank without a suit, a wrong rank, a wrong suit and the digit
    // 0.
    for (const TStr2& c : {FaceDownCode(), EmptyPlaceCode(), NothingCode(), TStr2(), code("Т"), code("Xп"),
                           code("Т#"), code("0ч")}) {
        EXPECT_FALSE(IsCardCode(c)) << c.text().toStdString();
        EXPECT_EQ(RankValue(c), 0);
        EXPECT_EQ(CardIndex(c), -1);
        EXPECT_TRUE(PictureStem(c).isEmpty());
    }
    EXPECT_EQ(FaceDownCode().bytes(), QByteArray("##"));
    EXPECT_EQ(EmptyPlaceCode().bytes(), QByteArray("No"));
}

TEST(CardCodes, ALongerTextIsCutToItsFirstTwoCharacters)
{
    EXPECT_EQ(code("Тп and more"), code("Тп"));
    EXPECT_EQ(TStr2::fromBytes("\xD2\xEF\xEF"), code("Тп"));
    EXPECT_EQ(code("Тп").size(), 2);
}

TEST(CardCodes, TheEnginesTwoBytesAreTheSameCode)
{
    // The casts are needed where char is signed: 0xD2 does not fit, and braces reject a narrowing
    // conversion.
    const std::array<char, 2> engineAce{char(0xD2), char(0xEF)};
    EXPECT_EQ(TStr2(engineAce), code("Тп"));
    const std::array<char, 2> engineTen{'1', char(0xEA)};
    EXPECT_EQ(PictureStem(TStr2(engineTen)), QStringLiteral("Kr10"));
}

TEST(CardNames, ResourceNamesOfDecksBacksAndBackgrounds)
{
    using namespace cards;
    struct NameCase
    {
        QString actual;
        const char* expected;
    };
    // A deck may borrow pictures from another: deck 6 uses Mod for the two but Cor for king and
    // ace, and deck 25 takes its queen from Boy. For faces a true last flag adds the B; for
    // backgrounds true leaves it out.
    const NameCase cases[] = {
        {faceName(6, 1, 1, true), "Ch02ModB"},
        {faceName(6, 1, 12, true), "Ch4KCorB"},
        {faceName(6, 1, 13, true), "Ch5ACorB"},
        {faceName(25, 3, 5, true), "Kr06RhiB"},
        {faceName(25, 4, 11, true), "Pi3QBoyB"},
        {faceName(25, 2, 13, false), "Bu5ABoy"},
        {faceName(1, 1, 1, false), "Ch02Med"},
        {faceName(0, 1, 1, false), "CH02"},
        {faceName(0, 1, 1, true), "CH02B"},
        {faceName(27, 1, 1, true), "Ch02BigB"},
        {faceName(27, 1, 13, true), "Ch5AUSRB"},
        {faceName(40, 4, 10, true), "Pi2JFraB"},
        {suitIconName(11, 1), "CherMod"},
        {suitSymbolName(11, 4), "PikiModB"},
        {suitIconName(0, 2), "Bubi"},
        {suitSymbolName(0, 1), "CherB"},
        {suitIconName(19, 3), "KresSea"},
        {suitIconName(47, 4), "PikiCze"},
        {backName(0, 1, true, false), "Ob01MoU"},
        {backName(0, 7, true, true), "Ob07SuB"},
        {backName(0, 3, false, true), "Ob03We"},
        {backName(9, 10, true, true), "Ob10XXFloB"},
        {backName(12, 2, false, false), "Ob02TuRus"},
        {backName(1, 5, true, false), "Ob05FrCl1U"},
        {backgroundName(1, 0, true), "Fon01Gr"},
        {backgroundName(2, 3, false), "Fon02YeB"},
        {backgroundName(10, 6, true), "Fon10Fi"},
        {backgroundName(2, 0, true), "FonG"},
        {backgroundName(2, 0, false), "FonGB"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(c.actual, QLatin1String(c.expected));
}

TEST(CardNames, WideDecksLibrariesAndBackCounts)
{
    using namespace cards;
    for (int deck = 0; deck < DeckCount; ++deck)
        EXPECT_EQ(isWideDeck(deck), deck <= 27 || deck == 40 || deck == 45) << deck;
    EXPECT_EQ(deckLibrary(0), QString());
    // 31 and 32 are neighbours on both sides of a library border.
    EXPECT_EQ(deckLibrary(31), QStringLiteral("QorCards06A.dll"));
    EXPECT_EQ(deckLibrary(32), QStringLiteral("QorCards06B.dll"));
    EXPECT_EQ(deckLibrary(40), QStringLiteral("QorCards06C.dll"));
    // Two decks may share a code, so a code does not identify its deck.
    EXPECT_EQ(DeckCode(40), DeckCode(9));
    for (int family = 0; family < BackFamilyCount; ++family)
        EXPECT_EQ(backCount(family), family >= 8 && family <= 11 ? 10 : 7) << family;
    EXPECT_TRUE(backIsOwn(0, false, false)); // bitmap mode: the program's own bitmaps
    EXPECT_TRUE(backIsOwn(0, true, true));
    EXPECT_FALSE(backIsOwn(0, true, false)); // a narrow deck's backs come from the pack
    EXPECT_FALSE(backIsOwn(3, false, true));
}
