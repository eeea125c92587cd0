#pragma once
#include <QString>

// One helper for each way the program turns numbers into text and back.
namespace zefro::num {

// Nearest whole number, halves to the even neighbour (2.5 gives 2).
double nearestEven(double x);

// General number form: up to 7 (single) or 15 (double) significant digits,
// no trailing zeros, no point when whole, a point as decimal separator.
QString general(float x);
QString general(double x);

// "0%": the ratio times 100, a half rounding up.
QString percent(double ratio);

// "####.00": no leading zero (0.75 gives .75), always two decimals.
QString fixed2(float x);
QString fixed2(double x);

// "hh:mm:ss" of a fraction of a day.
QString hms(double dayFraction);

// The number written at the start of a reply: leading blanks, an optional
// sign, digits, an optional point and digits, an optional exponent. A reply
// without one reads as 0; one too large for a double reads as the largest.
double readNumber(const QString& reply);

} // namespace zefro::num
