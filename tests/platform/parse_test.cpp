/*
 * Covers number parsing and substring copying on good, empty, malformed and out-of-range text.
 * StrToIntDef answers bad text with the caller's default, StrToFloat with an empty optional, and
 * Copy with whatever part of the asked range exists.
 */
#include "platform/parse.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Parse, StrToIntDef)
{
    const struct
    {
        const char* text;
        int want;
    } cases[] = {
        {"42", 42},         {" -7 ", -7},
        {"+3", 3},          {"", -1},
        {"  ", -1},         {"12a", -1},
        {"1.5", -1},        {"2147483647", 2147483647},
        {"2147483648", -1}, {"99999999999999999999999", -1},
        {"--1", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToIntDef(QString::fromLatin1(c.text), -1), c.want) << c.text;
}

TEST(Parse, StrToFloat)
{
    EXPECT_DOUBLE_EQ(StrToFloat(u"12.5").value(), 12.5);
    EXPECT_DOUBLE_EQ(StrToFloat(u" -3.25").value(), -3.25);
    EXPECT_FALSE(StrToFloat(u"").has_value());
    EXPECT_FALSE(StrToFloat(u"1.2.3").has_value());
    EXPECT_FALSE(StrToFloat(u"12,5").has_value());
    // 500 nines exceed the largest double, about 1.8e308.
    EXPECT_FALSE(StrToFloat(QString(500, u'9')).has_value());
}

TEST(Parse, CopyIsSafeOnShortText)
{
    const QString s = QStringLiteral("Bridge");
    EXPECT_EQ(Copy(s, 1, 3), QStringLiteral("Bri"));
    EXPECT_EQ(Copy(s, 4, 100), QStringLiteral("dge"));
    EXPECT_EQ(Copy(s, 7, 1), QString());
    // Positions count from 1, so of positions 0 and 1 only the second exists.
    EXPECT_EQ(Copy(s, 0, 2), QStringLiteral("B"));
    EXPECT_EQ(Copy(s, 2, -1), QString());
    EXPECT_EQ(Copy(QByteArray("abc"), 2, 5), QByteArray("bc"));
}
