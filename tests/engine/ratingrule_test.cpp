// The rating rule worked out by hand: 100 deals at 12.5 (a total of 1125), booked: 116 deals and
// 8000 points charged; settled, the total with the match score over 116 deals.
#include "engine/ratingrule.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr double Charged = (1125.0 - 8000.0) / 116 + 1.45;

struct RatingCase
{
    const char* name;
    double (*rule)(double a, double b, double c, double x, double d);
    double a, b, c, x, d;
    double want;  // as worked out
    double shown; // to six places
};

TEST(RatingRule, TheChargeAndItsSettlement)
{
    const RatingCase cases[] = {
        {"booked", RatingAtStart, 116, 16, 8000, 12.5, 80, Charged, -57.817241},
        {"settled with 600", RatingAtEnd, 116, 600, 8000, Charged, 80, 1725.0 / 116 + 1.45, 16.320690},
        {"settled with 300", RatingAtEnd, 116, 300, 8000, Charged, 80, 1425.0 / 116 + 1.45, 13.734483},
    };
    for (const RatingCase& c : cases) {
        const double rating = c.rule(c.a, c.b, c.c, c.x, c.d);
        EXPECT_NEAR(rating, c.want, 1e-9) << c.name;
        EXPECT_NEAR(rating, c.shown, 1e-6) << c.name;
    }
}

} // namespace
