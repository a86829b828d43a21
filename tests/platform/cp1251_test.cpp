/*
 * Checks the conversion between Windows-1251 bytes and Unicode text in both directions. All 256
 * byte values must come back unchanged, while text from outside the code page loses information.
 */
#include "platform/cp1251.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1251, EveryByteSurvivesTheRoundTrip)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    const QString text = fromCp1251(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1251(text), all);
    EXPECT_TRUE(fitsCp1251(text));
}

TEST(Cp1251, KnownCharacters)
{
    EXPECT_EQ(cp1251ToUnicode(0xC0), u'А');
    EXPECT_EQ(cp1251ToUnicode(0xFF), u'я');
    EXPECT_EQ(cp1251ToUnicode(0xA8), u'Ё');
    EXPECT_EQ(cp1251ToUnicode(0xB9), u'№');
    EXPECT_EQ(cp1251ToUnicode(0x88), u'€');
    EXPECT_EQ(cp1251ToUnicode(0x98), char16_t(0x98)); // unmapped, kept as is
    EXPECT_EQ(toCp1251(u"Тч"), QByteArray("\xD2\xF7"));
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(toCp1251(u"a漢b"), QByteArray("a?b"));
    // Callers can ask this first, because the question mark put in cannot be turned back.
    EXPECT_FALSE(fitsCp1251(u"漢"));
}
