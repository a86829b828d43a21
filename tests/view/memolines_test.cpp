/*
 * Checks a memo of four lines that drops a message's first character, colours it by its sender's
 * number and shortens it to a pixel width. Text is measured through a function passed in, so the
 * expected cuts don't depend on a font.
 */
#include "view/memolines.h"

#include <gtest/gtest.h>

namespace {

// Every character is 10 pixels wide.
int tenEach(const QString& text)
{
    return int(text.size()) * 10;
}

} // namespace

TEST(MemoLines, FifthLinePushesTheOldestOutWithItsColour)
{
    MemoLines memo;
    memo.add(1, QStringLiteral("ma"), 85, tenEach);
    memo.add(2, QStringLiteral("mb"), 85, tenEach);
    memo.add(3, QStringLiteral("mc"), 85, tenEach);
    memo.add(4, QStringLiteral("md"), 85, tenEach);
    memo.add(9, QStringLiteral("me"), 85, tenEach); // unknown sender keeps the line's colour
    const auto& lines = memo.lines();
    // Five messages went into four lines, so "ma" is gone and "mb" has moved to the top with
    // sender 2's colour.
    EXPECT_EQ(lines[0].text, QStringLiteral("b"));
    EXPECT_EQ(lines[0].colour, QColor(0, 0, 128));
    EXPECT_EQ(lines[2].text, QStringLiteral("d"));
    EXPECT_EQ(lines[2].colour, QColor(128, 128, 0));
    EXPECT_EQ(lines[3].text, QStringLiteral("e"));
    EXPECT_EQ(lines[3].colour, QColor(128, 128, 0));
}

TEST(MemoLines, LongTextLosesAtMostTwelveCharacters)
{
    MemoLines memo;
    memo.add(1, QStringLiteral("m0123456789AB"), 85, tenEach); // 12 characters, 120 wide
    // Without its dots the text is measured at 80, within 85; the dots are not counted.
    EXPECT_EQ(memo.lines()[0].text, QStringLiteral("01234567..."));
    memo.add(1, QStringLiteral("m") + QString(30, u'x'), 85, tenEach);
    // The cut stops after twelve characters, leaving 18 although they are still 180 wide.
    EXPECT_EQ(memo.lines()[1].text, QString(18, u'x') + QStringLiteral("..."));
    memo.add(1, QString(), 85, tenEach); // an empty message does no harm
    EXPECT_TRUE(memo.lines()[2].text.isEmpty());
}

TEST(MemoLines, TrimRight)
{
    EXPECT_EQ(TrimRight(QStringLiteral("4S  ")), QStringLiteral("4S"));
    EXPECT_EQ(TrimRight(QStringLiteral("  a b")), QStringLiteral("  a b"));
    EXPECT_EQ(TrimRight(QStringLiteral("   ")), QString());
    EXPECT_EQ(TrimRight(QString()), QString());
}
