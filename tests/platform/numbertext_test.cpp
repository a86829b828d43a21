/*
 * Checks two readers of decimal text side by side: TextToFloat, which falls back to a default
 * passed in, and StrToFloatSafe, which gives an empty optional instead.
 */
#include "platform/numbertext.h"

#include <gtest/gtest.h>

TEST(NumberText, EitherSeparatorReads)
{
    const struct
    {
        const char* text;
        double want;
    } cases[] = {
        {"12.5", 12.5}, {"12,5", 12.5}, {"-3.25", -3.25}, {"3,5", 3.5}, {"-12", -12}, {"  7 ", 7}, {"5x", 5},
    };
    for (const auto& c : cases) {
        // The default 99 is no row's expected value, so falling back cannot pass for reading.
        EXPECT_DOUBLE_EQ(TextToFloat(QString::fromLatin1(c.text), 99), c.want) << c.text;
        EXPECT_DOUBLE_EQ(StrToFloatSafe(QString::fromLatin1(c.text)).value(), c.want) << c.text;
    }
}

TEST(NumberText, BadTextGivesTheDefault)
{
    const char* bad[] = {"1.2.3", "abc", "1,2,3", "--", "5x1x"};
    for (const char* text : bad) {
        EXPECT_DOUBLE_EQ(TextToFloat(QString::fromLatin1(text), 99), 99) << text;
        EXPECT_FALSE(StrToFloatSafe(QString::fromLatin1(text)).has_value()) << text;
    }
    EXPECT_DOUBLE_EQ(TextToFloat(QString(), 42), 42);
    EXPECT_DOUBLE_EQ(TextToFloat(QString(100000, u'1'), 42), 42);
    // Empty text is where they part: a present 0 here.
    EXPECT_DOUBLE_EQ(StrToFloatSafe(QString()).value(), 0);
}
