/*
 * Checks the reading of the advert list in three stages: the count, a single value by its key, and
 * the choice of four different adverts. The random source is handed in as a function, so each test
 * scripts its draws and knows the outcome.
 */
#include "extras/advertlist.h"

#include <gtest/gtest.h>

using namespace extras;

namespace {

// Count and entries are separate so that a list can promise more adverts than it holds. Entries
// run from last to first, with the picture key after name and link, so look-ups cannot lean on
// order.
QString listOf(int count, int entries)
{
    QString text = QStringLiteral("header text\nSecAdv0000=%1##\n").arg(count, 3, 10, QLatin1Char('0'));
    for (int k = entries; k >= 1; --k)
        text += QStringLiteral("SecAdv%1N=Game #%2##SecAdv%1L=https://games.example/%2##\r\n"
                               "SecAdv%1I=http://127.0.0.1/p%2.png##")
                    .arg(k, 3, 10, QLatin1Char('0'))
                    .arg(k);
    return text;
}

// Draws 0, 1, 2, ... in turn, so the choice is known.
RandomBelow counting()
{
    // The counter lives inside the closure, so each call of counting() starts again at 0.
    return [n = 0](int bound) mutable { return n++ % bound; };
}

} // namespace

TEST(AdvertList, CountIsThreeDigitsAndKeepsValuesAboveAByte)
{
    const struct
    {
        const char* text;
        std::optional<int> count;
    } cases[] = {
        {"SecAdv0000=004", 4},  {"x SecAdv0000=256##", 256}, {"SecAdv0000=999", 999},
        {"SecAdv0000=0a4", {}}, {"SecAdv0000=04", {}},       {"no count here", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdvertCount(QString::fromLatin1(c.text)), c.count) << c.text;
}

TEST(AdvertList, ValueStopsOnlyAtTheDoubleHash)
{
    const QString list = QStringLiteral("SecAdv001N=Poker #1 night##SecAdv001L=open");
    EXPECT_EQ(AdvertValue(list, QStringLiteral("SecAdv001N=")), QStringLiteral("Poker #1 night"));
    // The link has no closing double hash, so it counts as missing and is not returned cut short.
    EXPECT_EQ(AdvertValue(list, QStringLiteral("SecAdv001L=")), std::nullopt);
    EXPECT_EQ(AdvertValue(list, QStringLiteral("SecAdv002N=")), std::nullopt);
}

TEST(AdvertList, FourDistinctAdvertsFromAnyOrderOfKeys)
{
    // The counting source gives 1, 2, 3, 4 after one repeat is drawn again.
    const RandomBelow repeats = [n = 0](int bound) mutable { return (n++ == 1 ? 0 : n - 1) % bound; };
    // The first two draws are both 0, which stands for advert 1; without a new draw the same
    // advert would fill two places.
    const auto adverts = ChooseAdverts(listOf(6, 6), repeats);
    ASSERT_TRUE(adverts);
    QStringList names;
    for (const Advert& a : *adverts)
        names << a.name;
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 4);
    EXPECT_EQ((*adverts)[0].name, QStringLiteral("Game #1"));
    EXPECT_EQ((*adverts)[0].link, QStringLiteral("https://games.example/1"));
    EXPECT_EQ((*adverts)[0].picture, QStringLiteral("http://127.0.0.1/p1.png"));
}

TEST(AdvertList, ThreeOrFewerOrAnIncompleteChoiceFails)
{
    // Three adverts can never give four different ones, so this must fail and not draw forever.
    EXPECT_FALSE(ChooseAdverts(listOf(3, 3), counting()));
    EXPECT_FALSE(ChooseAdverts(listOf(0, 0), counting()));
    // The count promises five adverts, the list holds four: the fifth is never complete.
    const RandomBelow fifth = [n = 0](int bound) mutable { return n++ == 0 ? bound - 1 : (n - 2) % bound; };
    // With a bound of 5 the first draw is 4, which picks advert 5; one advert without its keys
    // fails the whole choice.
    EXPECT_FALSE(ChooseAdverts(listOf(5, 4), fifth));
    EXPECT_TRUE(ChooseAdverts(listOf(4, 4), counting()));
}
