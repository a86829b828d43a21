#pragma once
// Number texts of the club records and history files: a comma as the decimal separator, halves
// rounded to even, right-aligned in fixed widths.
#include <QByteArray>

// The rating after a match: (dealsBefore x oldRating + result / 50) / dealsNow to the nearest
// millionth, held within -99.99..99.99. With no deals the old rating stays.
double LocalRating(int dealsNow, int result, double oldRating, int dealsBefore);

// The decimal value with the fill in front up to the width; a longer text stays as it is.
QByteArray PadInt(int value, int width, char fill);

// The value to hundredths ("-1,50", "0,00"), spaces in front up to the width.
QByteArray FormatFixed2(int width, double value);

// The value to millionths right-aligned in 10 ("  0,000000"): the rating of a member line.
QByteArray FormatFixed6(double value);
