/*
 * Runs the two text checks over tables of input, mode and expected result. Both answer 3 for
 * accepted text without Cyrillic, 2 for accepted text with Cyrillic and 1 for refused text; the
 * mode picks the length limits and the characters allowed.
 */
#include "online/nickrules.h"

#include <gtest/gtest.h>

using namespace online;

namespace {

struct Case
{
    const char* text;
    int mode;
    int expected;
};

// googletest finds this by its name and argument type and uses it to show a failing case as text.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.text << "\" mode " << c.mode;
}

class NickText : public ::testing::TestWithParam<Case>
{
};

TEST_P(NickText, Checks)
{
    EXPECT_EQ(CheckNickText(QString::fromUtf8(GetParam().text), GetParam().mode), GetParam().expected)
        << GetParam().text << " mode " << GetParam().mode;
}

// The lengths sit on the limits: mode 1 takes 12 characters and refuses 13, mode 2 takes 15 and
// refuses 16, and mode 0 takes a single one.
INSTANTIATE_TEST_SUITE_P(Texts, NickText,
                         ::testing::Values(Case{"Alex_77", 1, 3}, Case{"AlexСаша", 1, 2}, Case{"A", 1, 1},
                                           Case{"Abcdefghijklm", 1, 1}, Case{"Abcdefghijkl", 1, 3},
                                           Case{"Al ex", 1, 1}, Case{"", 1, 1}, Case{"Abcdefghijklmno", 2, 3},
                                           Case{"Abcdefghijklmnop", 2, 1}, Case{"x", 0, 3}, Case{"ё", 0, 2},
                                           Case{" ", 0, 1}, Case{"Ёлки-Палки", 2, 2}, Case{"a#b", 1, 1},
                                           Case{"a$b", 1, 1}, Case{"a€b", 1, 1}));

class AccountField : public ::testing::TestWithParam<Case>
{
};

TEST_P(AccountField, Checks)
{
    EXPECT_EQ(CheckAccountField(QString::fromUtf8(GetParam().text), GetParam().mode), GetParam().expected)
        << GetParam().text << " mode " << GetParam().mode;
}

// Mode 3 wants at least 4 characters and no Cyrillic. Mode 4 wants an '@' with text on both sides,
// so "a@b@" passes for its first one.
INSTANTIATE_TEST_SUITE_P(Fields, AccountField,
                         ::testing::Values(Case{"Al", 1, 3}, Case{"A", 2, 1}, Case{"Al", 2, 3},
                                           Case{"Саша", 1, 1}, Case{"Москва", 2, 2}, Case{"abcd", 3, 3},
                                           Case{"abc", 3, 1}, Case{"abcdefghijklm", 3, 1},
                                           Case{"пароль", 3, 1}, Case{"a@b", 4, 3}, Case{"@ab", 4, 1},
                                           Case{"ab@", 4, 1}, Case{"abc", 4, 1}, Case{"a@b@", 4, 3},
                                           Case{"ж", 0, 2}, Case{" ", 0, 1}, Case{"\x08", 0, 1}));

} // namespace
