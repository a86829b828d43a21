/*
 * Computes a player's rating and turns numbers into fixed-width text. Both fixed-point formats go
 * through fixedText, which works on a rounded integer so that no digit depends on floating-point
 * printing.
 */
#include "records/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/numeric.h"

namespace {

constexpr double RatingLimit = 99.99;
// Far beyond any value of the files, and well inside 64 bits once scaled.
constexpr double MagnitudeLimit = 1e12;

// value x 10^decimals rounded, as "[-]int,frac".
QByteArray fixedText(double value, int decimals)
{
    if (!std::isfinite(value)) value = 0;
    value = std::clamp(value, -MagnitudeLimit, MagnitudeLimit);
    // Only 2 selects hundredths; any other count scales by a million, so decimals should be 2 or
    // 6.
    const std::int64_t scale = decimals == 2 ? 100 : 1000000;
    const std::int64_t units = platform::roundHalfEven(value * static_cast<double>(scale));
    const std::int64_t whole = std::llabs(units) / scale;
    const std::int64_t frac = std::llabs(units) % scale;
    QByteArray fracText = QByteArray::number(frac).rightJustified(decimals, '0');
    // The sign comes from the rounded units: -0.5 keeps its minus as "-0,50", while -0.001 rounds
    // to 0 and gives "0,00".
    return (units < 0 ? "-" : "") + QByteArray::number(whole) + ',' + fracText;
}

} // namespace

double LocalRating(int dealsNow, int result, double oldRating, int dealsBefore)
{
    double rating = oldRating;
    if (dealsNow > 0) {
        // With 8 deals before at 1.5, a result of 100 and dealsNow 10, this is (12 + 2) / 10 =
        // 1.4.
        const double raw = (dealsBefore * oldRating + result / 50.0) / dealsNow;
        rating = static_cast<double>(
                     platform::roundHalfEven(std::clamp(raw, -MagnitudeLimit, MagnitudeLimit) * 1e6)) /
                 1e6;
    }
    // std::clamp would let a NaN through, so it is replaced first.
    if (!std::isfinite(rating)) rating = 0;
    return std::clamp(rating, -RatingLimit, RatingLimit);
}

QByteArray PadInt(int value, int width, char fill)
{
    return QByteArray::number(value).rightJustified(width, fill);
}

QByteArray FormatFixed2(int width, double value)
{
    return fixedText(value, 2).rightJustified(width, ' ');
}

QByteArray FormatFixed6(double value)
{
    // Ratings down to "-99,990000" fill the ten characters exactly.
    return fixedText(value, 6).rightJustified(10, ' ');
}
