/*
 * Computes a rating in floating point, first with a charge booked, then with the score in its
 * place.
 */
#include "engine/ratingrule.h"

namespace engine {

double RatingAtStart(double a, double b, double c, double x, double d)
{
    // With a = b = 16, c = 8000 and d = 80 the product is 0 and the result is -500 + 0.2 = -499.8.
    const double product = (a - b) * (x - (a - b) / d);
    return (product - c) / a + a / d;
}

double RatingAtEnd(double a, double b, double c, double x, double d)
{
    const double product = a * (x - a / d);
    return a / d + (c + product + b) / a;
}

} // namespace engine
