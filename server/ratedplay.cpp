/*
 * Judges a game record that a member sends against the stored one and works out the record to
 * keep. A match takes two saves: a booking charges the rating and puts the running cycle aside,
 * then a settlement recovers the match score and adds it to that cycle. A record that fits neither
 * must repeat the stored one or is refused.
 */
#include "ratedplay.h"

#include "engine/ratingrule.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

// The fields a member may not move: the repeat of a stored record must show them as stored. The
// rating travels with 15 significant digits.
bool sameFacts(const GameRecord& a, const GameRecord& b)
{
    const bool sameRating = std::fabs(a.rating - b.rating) <= 1e-9 * std::max(1.0, std::fabs(a.rating));
    return a.kon == b.kon && a.best == b.best && a.sessions == b.sessions && a.konl == b.konl &&
           a.score == b.score && sameRating;
}

// Moves konl and score aside and zeroes them, so a match never settled costs the cycle: a score of
// 120 becomes bookedScore 120, and a second booking before settlement makes that 0.
GameRecord booking(const GameRecord& stored, const GameRecord& sent)
{
    GameRecord g = stored;
    g.kon = stored.kon + engine::DealsPerMatch;
    g.rating = engine::RatingAtStart(double(g.kon), engine::DealsPerMatch, engine::RatedCharge, stored.rating,
                                     engine::CycleDeals);
    // An earlier booking never settled stays charged, and its cycle stays at zero.
    g.bookedKonl = stored.booked ? 0 : stored.konl;
    g.bookedScore = stored.booked ? 0 : stored.score;
    g.konl = 0;
    g.score = 0;
    g.booked = true;
    g.r1 = sent.r1;
    g.r2 = sent.r2;
    return g;
}

} // namespace

std::optional<SaveOutcome> judgeSave(const GameRecord& stored, const GameRecord& sent)
{
    if (sent.kon == stored.kon + engine::DealsPerMatch)
        return SaveOutcome{SaveOutcome::Booking, booking(stored, sent), {}};
    if (stored.booked && sent.kon == stored.kon && stored.kon > 0) {
        // The match score that the sent rating implies: rating = a/d + (c + a(x - a/d) + b)/a.
        const double a = double(stored.kon);
        // The a/d terms cancel, leaving rating = x + (b + c)/a, solved here for b: with kon 200
        // and a rating 0.5 above the stored one, the score is 100 - RatedCharge.
        const double implied = a * (sent.rating - stored.rating) - engine::RatedCharge;
        // Must come before llround, whose result is unspecified for NaN or huge values. The extra
        // 1 leaves the exact limit to the test after rounding.
        if (!std::isfinite(implied) || std::fabs(implied) > double(rated::MostPerMatch) + 1)
            return std::nullopt;
        const qint64 matchScore = std::llround(implied);
        if (std::llabs(matchScore) > rated::MostPerMatch) return std::nullopt;
        GameRecord g = stored;
        // Computed from the whole score, so the rounding in the sent rating is not stored.
        g.rating = engine::RatingAtEnd(a, double(matchScore), engine::RatedCharge, stored.rating,
                                       engine::CycleDeals);
        g.booked = false;
        g.r1 = sent.r1;
        g.r2 = sent.r2;
        const qint64 cycleScore = stored.bookedScore + matchScore;
        std::optional<qint64> completed;
        if (stored.bookedKonl + engine::DealsPerMatch >= engine::CycleDeals) {
            g.best = std::max(stored.best, cycleScore);
            g.sessions = stored.sessions + 1;
            g.konl = 0;
            g.score = 0;
            completed = cycleScore;
        } else {
            g.konl = stored.bookedKonl + engine::DealsPerMatch;
            g.score = cycleScore;
        }
        g.bookedKonl = 0;
        g.bookedScore = 0;
        return SaveOutcome{SaveOutcome::Settlement, g, completed};
    }
    // Once a settlement is stored, the same save sent again ends here and is not counted twice;
    // only r1 and r2 are taken from it.
    if (!sameFacts(stored, sent)) return std::nullopt;
    GameRecord g = stored;
    g.r1 = sent.r1;
    g.r2 = sent.r2;
    return SaveOutcome{SaveOutcome::Repeat, g, {}};
}

} // namespace server
