/*
 * Checks the rules by which a service reply is taken apart, from the whole text down to single
 * numbers. A '$' opens a payload or a row; status words count only outside the payload, while rows
 * and tokens are cut from what lies inside. Numbers then pass through converters that return
 * nothing instead of a guessed value when the text does not fit. Status words, reply numbers and
 * loose floats are tested through tables of reply and expected result, the other rules through
 * direct calls.
 */
#include "online/replyrules.h"

#include <gtest/gtest.h>

using namespace online;

namespace {

struct StatusCase
{
    const char* reply;
    Status expected;
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const StatusCase& c, std::ostream* os)
{
    *os << '"' << c.reply << '"';
}

class StatusWord : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(StatusWord, IsReadOutsideThePayload)
{
    EXPECT_EQ(statusWord(QString::fromUtf8(GetParam().reply)), GetParam().expected) << GetParam().reply;
}

// A payload ends at its second '$', so the "no" in "$city$no" lies outside and counts. Punctuation
// and line ends bound a word, letters do not, and upper case is not recognised.
INSTANTIATE_TEST_SUITE_P(
    Replies, StatusWord,
    ::testing::Values(StatusCase{"ok", Status::Ok}, StatusCase{"is", Status::Is},
                      StatusCase{"no", Status::No},
                      // "is" and "ok" together: the nick is taken.
                      StatusCase{"is ok", Status::Is},
                      // Letters inside the payload or inside a word never count.
                      StatusCase{"$Snow Novgorod$", Status::None}, StatusCase{"$a no b$", Status::None},
                      StatusCase{"$city$no", Status::No}, StatusCase{"nothing", Status::None},
                      StatusCase{"this", Status::None}, StatusCase{"looking", Status::None},
                      StatusCase{"no: rating is no number", Status::No}, StatusCase{"OK", Status::None},
                      StatusCase{"", Status::None}, StatusCase{"$", Status::None},
                      StatusCase{"\r\nok\r\n", Status::Ok}));

// The first '$' opens and the next closing mark ends the payload, so "c" is not part of it. A '$'
// with nothing after it gives no payload, not an empty one. The outside text is joined without a
// gap: "p" and "q" become "pq".
TEST(Payload, RunsToTheClosingMarkOrTheEnd)
{
    EXPECT_EQ(payload("x$a b$c$"), QString("a b"));
    EXPECT_EQ(payload("$a b"), QString("a b"));
    EXPECT_EQ(payload("$"), std::nullopt);
    EXPECT_EQ(payload("no"), std::nullopt);
    EXPECT_EQ(payload("$a~b*", QLatin1Char('*')), QString("a~b"));
    EXPECT_EQ(outsidePayload("p$a no$q"), QString("pq"));
}

// Rows beyond the tenth are dropped without an error.
TEST(Rows, TakesEveryOpeningUpToTheMaximum)
{
    EXPECT_EQ(rows("$1 a*$2 b*$3 c*"), QStringList({"1 a", "2 b", "3 c"}));
    QString twelve;
    for (int i = 0; i < 12; ++i)
        twelve += QStringLiteral("$%1*").arg(i);
    EXPECT_EQ(rows(twelve).size(), 10);
    // A '$' inside a row opens the next one; a last '$' opens none.
    EXPECT_EQ(rows("$a$b*$"), QStringList({"a$b", "b"}));
    EXPECT_TRUE(rows("nothing").isEmpty());
}

TEST(Tokens, KeepTheirNumbers)
{
    // Two blanks after the city give an empty country token.
    const QStringList t = tokens("Paris  1-015 M");
    // The list begins with an empty entry, so the first token has index 1 and the indices match
    // token numbers. An empty token is still present, while an index past the end gives nullopt.
    EXPECT_EQ(t, QStringList({"", "Paris", "", "1-015", "M", ""}));
    EXPECT_EQ(tokenAt(t, 3), QString("1-015"));
    EXPECT_EQ(tokenAt(t, 9), std::nullopt);
    EXPECT_EQ(tokens("a b~c", QLatin1Char('~')), QStringList({"", "a b", "c", ""}));
}

struct NumberCase
{
    const char* reply;
    std::optional<int> expected;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << '"' << c.reply << '"';
}

class ReplyNumber : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ReplyNumber, IsTheDigitRunAfterTheLastOpening)
{
    EXPECT_EQ(replyNumber(GetParam().reply), GetParam().expected) << GetParam().reply;
}

// A closing '$' at the very end opens nothing, so "$123$" still gives 123. Digits are read up to
// the first other character, and a value above 2147483647 gives nullopt instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(Replies, ReplyNumber,
                         ::testing::Values(NumberCase{"$123", 123}, NumberCase{"$123$", 123},
                                           NumberCase{"$7$123", 123}, NumberCase{"$", std::nullopt},
                                           NumberCase{"$a123", std::nullopt}, NumberCase{"$12x", 12},
                                           NumberCase{"123", std::nullopt},
                                           NumberCase{"$99999999999", std::nullopt},
                                           NumberCase{"$2147483647", 2147483647},
                                           NumberCase{"", std::nullopt}));

// The last opening decides: a later "$no#" overrules an earlier "$ok#". Without a '$' even a plain
// "ok" is not an acknowledgement, unlike in statusWord.
TEST(Acknowledged, BeginsWithOkAfterTheLastOpening)
{
    EXPECT_TRUE(acknowledged("$ok#"));
    EXPECT_TRUE(acknowledged("$no#$ok"));
    EXPECT_FALSE(acknowledged("$no#"));
    EXPECT_FALSE(acknowledged("ok"));
    // A last '$' opens nothing: the one before it counts.
    EXPECT_TRUE(acknowledged("$ok#$"));
    EXPECT_FALSE(acknowledged("$ok#$no#"));
}

struct FloatCase
{
    const char* text;
    std::optional<double> expected;
};

void PrintTo(const FloatCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class FloatLoose : public ::testing::TestWithParam<FloatCase>
{
};

TEST_P(FloatLoose, TakesAnyPoint)
{
    // The 7.5 is the fallback for empty text only; text that is no number gives nullopt, so the
    // two can be told apart.
    EXPECT_EQ(StrToFloatLoose(GetParam().text, 7.5), GetParam().expected) << GetParam().text;
}

// One foreign character between digits serves as the point, which makes "1x5" 1.5; a second point
// is refused.
INSTANTIATE_TEST_SUITE_P(Texts, FloatLoose,
                         ::testing::Values(FloatCase{"12,75", 12.75}, FloatCase{"12.75", 12.75},
                                           FloatCase{"-3", -3.0}, FloatCase{"", 7.5}, FloatCase{"1x5", 1.5},
                                           FloatCase{"1.2.3", std::nullopt}, FloatCase{"abc", std::nullopt},
                                           FloatCase{"inf", std::nullopt}, FloatCase{"--1", std::nullopt}));

TEST(FloatToDotStr, WritesAPointAndZeroForTinyValues)
{
    EXPECT_EQ(FloatToDotStr(0.000004), QString("0"));
    // A tiny negative value must not come out as "-0".
    EXPECT_EQ(FloatToDotStr(-0.000004), QString("0"));
    EXPECT_EQ(FloatToDotStr(12.5), QString("12.5"));
    EXPECT_EQ(FloatToDotStr(1234.25), QString("1234.25"));
    EXPECT_EQ(FloatToDotStr(0.1), QString("0.1"));
}

TEST(IntegerToken, TakesOnlyDecimalIntegers)
{
    EXPECT_EQ(integerToken("-12"), -12);
    EXPECT_EQ(integerToken("0"), 0);
    EXPECT_EQ(integerToken("-2147483648"), std::numeric_limits<int>::min());
    // The whole token must be the number: signs without digits, a plus, blanks and exponents are
    // refused, as is 2147483648, one above the largest int.
    for (const char* bad : {"", "-", "+1", " 1", "1 ", "2147483648", "1e3"})
        EXPECT_EQ(integerToken(bad), std::nullopt) << bad;
}

} // namespace
