/*
 * Checks the rating arithmetic and the number texts of the records against tables of inputs and
 * exact results. The texts use a decimal comma, and their widths are minimum widths, so a long
 * number is never cut.
 */
#include "records/numbers.h"

#include <gtest/gtest.h>

namespace {

// The cases fit old * dealsBefore / dealsNow + result / 50 / dealsNow. For {32, -1600, 1.0, 16}
// that is 0.5 - 1 = -0.5. The limits hold even without deals: 150.0 comes back as 99.99.
TEST(Numbers, LocalRating)
{
    struct Case
    {
        int dealsNow, result;
        double oldRating;
        int dealsBefore;
        double rating;
    };
    const Case cases[] = {
        {16, 800, 0.0, 0, 1.0},       // a first match: result / 50 / deals
        {32, 0, 2.5, 16, 1.25},       // an even match halves the weight of the old rating
        {32, -1600, 1.0, 16, -0.5},   // negative results
        {3, 1, 0.0, 0, 0.006667},     // to the nearest millionth
        {1, 0, 2.5e-06, 1, 0.000002}, // a half goes to the even neighbour
        {1, 0, 3.5e-06, 1, 0.000004}, {1, 10000, 0.0, 0, 99.99}, // held at the limits
        {1, -10000, 0.0, 0, -99.99},  {17, 50000, 99.99, 16, 99.99},
        {0, 500, 3.25, 0, 3.25}, // no deals: no division, the old rating stays
        {0, 0, 150.0, 10, 99.99},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LocalRating(c.dealsNow, c.result, c.oldRating, c.dealsBefore), c.rating)
            << c.dealsNow << " " << c.result << " " << c.oldRating << " " << c.dealsBefore;
}

TEST(Numbers, FixedAndPaddedTexts)
{
    struct Fixed2
    {
        int width;
        double value;
        const char* text;
    };
    // Exact halves go to the even digit, 0.125 to 0,12 and 0.375 to 0,38, and a value that rounds
    // to zero loses its minus sign.
    const Fixed2 fixed2[] = {
        {10, -1.5, "     -1,50"},   {10, 0.0, "      0,00"},   {6, 0.125, "  0,12"},
        {6, 0.375, "  0,38"},       {0, -0.004, "0,00"},       {6, -0.125, " -0,12"},
        {4, 12345.678, "12345,68"}, {10, 99.99, "     99,99"}, {10, -99.99, "    -99,99"},
        {3, 0.5, "0,50"},
    };
    for (const Fixed2& c : fixed2)
        EXPECT_EQ(FormatFixed2(c.width, c.value), QByteArray(c.text)) << c.value;

    struct Fixed6
    {
        double value;
        const char* text;
    };
    // Here the width is fixed at ten characters, enough for -99,990000.
    const Fixed6 fixed6[] = {
        {0.0, "  0,000000"},     {1.25, "  1,250000"},   {-0.5, " -0,500000"},
        {99.99, " 99,990000"},   {-99.99, "-99,990000"}, {2.5e-06, "  0,000002"},
        {3.5e-06, "  0,000004"}, {-4e-07, "  0,000000"}, {12.0000004, " 12,000000"},
    };
    for (const Fixed6& c : fixed6)
        EXPECT_EQ(FormatFixed6(c.value), QByteArray(c.text)) << c.value;

    struct Pad
    {
        int value, width;
        char fill;
        const char* text;
    };
    // Padding goes on the left; 1234 in width 3 stays whole.
    const Pad pads[] = {
        {5, 3, ' ', "  5"},  {-12, 6, ' ', "   -12"}, {1234, 3, ' ', "1234"},
        {7, 4, '0', "0007"}, {0, 0, ' ', "0"},
    };
    for (const Pad& c : pads)
        EXPECT_EQ(PadInt(c.value, c.width, c.fill), QByteArray(c.text)) << c.value;
}

} // namespace
