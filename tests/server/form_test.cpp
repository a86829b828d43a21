#include "form.h"

#include <gtest/gtest.h>

using server::parseForm;

namespace {

// Both body shapes of the game read the same: code page 1251 bytes as they stand, and the
// percent-encoded form; whatever else a body holds never fails the reader.
TEST(ParseForm, ReadsRawAndPercentEncodedBodies)
{
    struct Case
    {
        const char* name;
        QByteArray body;
        QList<QPair<QByteArray, QString>> fields;
    };
    const Case cases[] = {
        {"raw 1251",
         "nick=\xc0\xed\xed\xe0&city=\xcc\xee\xf1\xea\xe2\xe0",
         {{"nick", QString::fromUtf8("Анна")}, {"city", QString::fromUtf8("Москва")}}},
        {"percent-encoded",
         "nick=%C0%ED%ED%E0&about=a+b%20c",
         {{"nick", QString::fromUtf8("Анна")}, {"about", "a b c"}}},
        {"escape that is none", "r=100%&s=%4", {{"r", "100%"}, {"s", "%4"}}},
        {"value with '='", "R10=a=b*", {{"R10", "a=b*"}}},
        {"name without value", "label0&nick=", {{"label0", ""}, {"nick", ""}}},
        {"first of two equal names", "gid=43&gid=100", {{"gid", "43"}}},
        {"empty names and pairs", "&&=x&", {}},
        {"empty body", "", {}},
        {"bytes of no form", QByteArray("\x00\xff\r\n", 4), {{QByteArray("\x00\xff\r\n", 4), ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseForm(c.body).fields, c.fields) << c.name;
}

TEST(ParseForm, ReadsIntegersWithinTheirBounds)
{
    const auto form = parseForm("a=42&b=-7&c=4x&d=&e=99999999999");
    EXPECT_EQ(form.integer("a", 0, 100), 42);
    EXPECT_EQ(form.integer("b", -10, 10), -7);
    EXPECT_EQ(form.integer("b", 0, 10), std::nullopt);
    EXPECT_EQ(form.integer("c", 0, 100), std::nullopt);
    EXPECT_EQ(form.integer("d", 0, 100), std::nullopt);
    EXPECT_EQ(form.integer("e", 0, 1000000), std::nullopt);
    EXPECT_EQ(form.integer("missing", 0, 1), std::nullopt);
}

// A text field left out or sent without a value reads as an empty text that storage keeps as
// such; a null text would be stored as NULL, which no column takes.
TEST(ParseForm, MissingAndEmptyTextsAreEmptyNotNull)
{
    const auto form = parseForm("city=&nick=ann");
    for (const char* name : {"city", "missing"}) {
        EXPECT_TRUE(form.value(name).isEmpty()) << name;
        EXPECT_FALSE(form.value(name).isNull()) << name;
    }
    EXPECT_EQ(form.value("nick"), "ann");
}

} // namespace
