// The account dialog's decisions, against the cases the club's rules give.
#include "windows/club/accountrules.h"

#include <gtest/gtest.h>

using namespace online::ui;

// The comma is the decimal sign, so "12,500" is twelve and a half. The third decimal is rounded,
// not cut off: 3.14159 gives 3,142.
TEST(AccountRules, RatingsShowThreeDecimalsWithAComma)
{
    const std::pair<double, const char*> cases[] = {{12.5, "12,500"}, {0.0, "0,000"},  {3.14159, "3,142"},
                                                    {7.0, "7,000"},   {2.25, "2,250"}, {-1.5, "-1,500"}};
    for (const auto& [rating, text] : cases)
        EXPECT_EQ(RatingText(rating), QString(text)) << rating;
}

TEST(AccountRules, TheBalanceShrinksAsItGrows)
{
    // Each entry is balance, font height and drop. The pairs 9/10, 999/1000, 99999/100000 and
    // 999999/1000000 stand on both sides of a step. The drop is half of the height lost from 48:
    // at 1000 the height is 36, so the drop is 6. A negative balance gets the largest font.
    const std::tuple<int, int, int> cases[] = {{-5, 48, 0},      {9, 48, 0},       {10, 44, 2},
                                               {999, 40, 4},     {1000, 36, 6},    {99999, 32, 8},
                                               {100000, 28, 10}, {999999, 28, 10}, {1000000, 24, 12}};
    for (const auto& [balance, height, drop] : cases) {
        EXPECT_EQ(balanceFont(balance).height, height) << balance;
        EXPECT_EQ(balanceFont(balance).drop, drop) << balance;
    }
}

TEST(AccountRules, TheButtonsFollowTheFieldChecks)
{
    struct Case
    {
        const char* nick;
        const char* city;
        const char* password;
        const char* email;
        bool create, login;
    };
    // Creating needs all four fields to be acceptable, a login only the nick and the password. So
    // a bad city or e-mail turns off just the first.
    const Case cases[] = {
        {"Ab", "Oslo", "abcd", "a@b", true, true},
        {"A", "Oslo", "abcd", "a@b", false, false},          // a nick of one character
        {"Ab", "O", "abcd", "a@b", false, true},             // a city of one character
        {"Ab", "Oslo", "abc", "a@b", false, false},          // a password of three
        {"Ab", "Москва", "abcd", "a@b", true, true},         // a Cyrillic city is acceptable
        {"Иван", "Oslo", "abcd", "a@b", false, false},       // a Cyrillic nick is not
        {"Ab", "Oslo", "abcd", "@ab", false, true},          // "@" first
        {"Ab", "Oslo", "abcd", "ab@", false, true},          // "@" last
        {"Ab", "Oslo", "abcd", "a b@c", false, true},        // a blank
        {"Ab", "Oslo", "abcdefghijklm", "a@b", false, false} // a password of thirteen
    };
    for (const Case& c : cases) {
        const AccountChecks checks =
            checkAccountFields(QString::fromUtf8(c.nick), QString::fromUtf8(c.city),
                               QString::fromUtf8(c.password), QString::fromUtf8(c.email));
        EXPECT_EQ(createAllowed(SignedOut, checks), c.create) << c.nick << " " << c.city << " " << c.password;
        EXPECT_EQ(loginAllowed(SignedOut, checks), c.login) << c.nick << " " << c.password;
        EXPECT_FALSE(createAllowed(SignedIn, checks));
        // When signed in the same button signs out, so it stays on even for fields that would not
        // allow a login.
        EXPECT_TRUE(loginAllowed(SignedIn, checks));
    }
    // The city check gives a grade rather than yes or no, and a Cyrillic name gets 2.
    EXPECT_EQ(checkAccountFields("Ab", QString::fromUtf8("Москва"), "abcd", "a@b").city, 2);
}

TEST(AccountRules, ATransferNeedsABalanceAnAmountAndAnotherMember)
{
    // This is the allowed case; each refused call below changes one argument of it. The last two
    // are the receiver's nick and the own nick.
    EXPECT_TRUE(transferAllowed(true, 10, 5, "Bob", "Ann"));
    EXPECT_FALSE(transferAllowed(false, 10, 5, "Bob", "Ann"));
    EXPECT_FALSE(transferAllowed(true, 0, 5, "Bob", "Ann"));
    EXPECT_FALSE(transferAllowed(true, 10, 0, "Bob", "Ann"));
    EXPECT_FALSE(transferAllowed(true, 10, 5, "", "Ann"));
    EXPECT_FALSE(transferAllowed(true, 10, 5, "Ann", "Ann"));
    EXPECT_TRUE(transferAllowed(true, 10, 5, "ann", "Ann")); // letter case counts

    EXPECT_EQ(transferRefusal(10, 11), TransferRefusal::NotEnough);
    EXPECT_EQ(transferRefusal(10, 0), TransferRefusal::Empty);
    // An amount of zero counts as Empty even when the balance is zero too. The next line shows
    // that the whole balance may be given away.
    EXPECT_EQ(transferRefusal(0, 0), TransferRefusal::Empty);
    EXPECT_EQ(transferRefusal(10, 10), TransferRefusal::None);
}

TEST(AccountRules, ProfileFieldsLoseDollarsAndTildes)
{
    // Each sign becomes one blank, so the length stays the same, and the result is not trimmed:
    // "$~" gives two blanks.
    EXPECT_EQ(cleanProfileField("a$b~c"), QString("a b c"));
    EXPECT_EQ(cleanProfileField("$~"), QString("  "));
    EXPECT_EQ(cleanProfileField(QString::fromUtf8("Ёж")), QString::fromUtf8("Ёж"));
}
