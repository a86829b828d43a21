#include "platform/scrambler.h"

#include <gtest/gtest.h>

// Worked by hand from the keystream and the packing, with key 0x1234:
// "A": mask 0x12, 0x41 ^ 0x12 = 0x53 = 83 -> characters 19 'T' and 1 'B'.
// "AB": the key becomes ((0x53 + 0x1234) * 40503 + 11213) mod 65536 = 0x78CE, mask 0x78,
// 0x42 ^ 0x78 = 0x3A; v = 83 + 256 * 58 = 14931 -> 19 'T', 41 'p', 3 'D'.
TEST(Scrambler, KnownAnswers)
{
    EXPECT_EQ(EncodeText("A", 0x1234), QByteArray("TB"));
    EXPECT_EQ(EncodeText("AB", 0x1234), QByteArray("TpD"));
    EXPECT_EQ(DecodeText("TpD", 0x1234), QByteArray("AB"));
    EXPECT_EQ(EncodeText("", 0x1234), QByteArray());
    EXPECT_EQ(DecodeText("", 0x1234), QByteArray());
}

TEST(Scrambler, RoundTripsEveryTailLength)
{
    const QByteArray text = "http:";
    for (int n = 0; n <= 5; ++n) {
        const QByteArray plain = text.left(n);
        const QByteArray scrambled = EncodeText(plain, 777);
        EXPECT_EQ(scrambled.size(), n / 3 * 4 + (n % 3 ? n % 3 + 1 : 0)) << n;
        EXPECT_EQ(DecodeText(scrambled, 777), plain) << n;
    }
}

TEST(Scrambler, CyrillicBytesAndAllByteValuesRoundTrip)
{
    const QByteArray cyrillic = "\xCF\xF0\xE8\xE2\xE5\xF2"; // "Привет" in code page 1251
    EXPECT_EQ(DecodeText(EncodeText(cyrillic, 40000), 40000), cyrillic);
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(DecodeText(EncodeText(all, 1), 1), all);
}

TEST(Scrambler, WrongKeyOrStrangeCharactersDoNotCrash)
{
    const QByteArray scrambled = EncodeText("secret", 100);
    EXPECT_NE(DecodeText(scrambled, 101), QByteArray("secret"));
    EXPECT_EQ(DecodeText("A", 100), QByteArray()); // a lone last character gives nothing
    EXPECT_EQ(DecodeText("!!!!", 0).size(), 3);    // outside the alphabet counts as 0
}
