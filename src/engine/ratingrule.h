#pragma once
// The rating rule of rated play: the rating with a booked match's charge applied, and with the
// charge replaced by the match's score. Plain arithmetic that the game and the club server share.

namespace engine {

// What a booked match is charged until its score replaces the charge.
inline constexpr int RatedCharge = 8000;

// The rating with the charge applied: the old total score less c spread over a deals, for
// a = deals after the booking, b = the match's deals, c = the charge, x = the rating before,
// d = the cycle length.
double RatingAtStart(double a, double b, double c, double x, double d);
// The rating with the charge replaced by the real score: a = the deals counted (the booked ones
// included), b = the match score, c = the charge, x = the charged rating, d = the cycle length.
// a must not be 0.
double RatingAtEnd(double a, double b, double c, double x, double d);

} // namespace engine
