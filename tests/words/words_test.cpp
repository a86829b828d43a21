/*
 * Checks the word tables by indexing them with a language number, where 0 is English and 1
 * Russian. A number past the last language gives an empty string, and an empty cell stays empty
 * instead of borrowing a word from another language.
 */
#include "words/words.h"

#include <gtest/gtest.h>

TEST(Words, LookupByLanguage)
{
    EXPECT_EQ(UWords::GameNames[0], QStringLiteral("Bridge"));
    EXPECT_EQ(UWords::GameNames[1], QStringLiteral("Бридж"));
    EXPECT_EQ(UWords::GameNames[6], QStringLiteral("Ponte"));
    EXPECT_EQ(UWords::GameNames[10], QString()); // outside the ten languages: nothing
}

TEST(Words, EmptyCellShowsEmptyWithoutFallback)
{
    const WordRow onlyRussian = {{u"", u"Сетевые игры", u"", u"", u"", u"", u"", u"", u"", u""}};
    EXPECT_EQ(onlyRussian[1], QStringLiteral("Сетевые игры"));
    EXPECT_TRUE(onlyRussian[0].isEmpty());
    EXPECT_TRUE(onlyRussian[9].isEmpty());
}

TEST(Words, PictureLanguageCodeUsesEnglishForJapaneseAndKorean)
{
    EXPECT_EQ(PictureLanguageCode[1], QStringLiteral("Rus"));
    EXPECT_EQ(PictureLanguageCode[7], QStringLiteral("Cze"));
    EXPECT_EQ(PictureLanguageCode[8], QStringLiteral("Eng"));
    EXPECT_EQ(PictureLanguageCode[9], QStringLiteral("Eng"));
}
