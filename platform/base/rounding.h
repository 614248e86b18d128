#pragma once
// The two roundings of the business code. Both work on the decimal value as written (see
// decimal.h), so 2.675 rounds to 2.68 away from zero although its double is 2.67499999...
// The result is the double nearest to the rounded decimal, so amounts rounded to cents
// compare equal with == (RoundHalfAwayFromZero(0.1 + 0.2, 2) == 0.3).
#include <cstdint>

// Halves to even (banker's rounding), the platform's default Round: 0.125 -> 0.12.
double RoundHalfEven(double value, int decimals = 0);

// Halves away from zero, as amounts are rounded to cents: 0.125 -> 0.13, -0.125 -> -0.13.
double RoundHalfAwayFromZero(double value, int decimals = 0);

// The whole hundredths of a value, as a share is cut to two places: the integer part plus
// trunc(fraction x 100 + 0.0001) / 100, on the written decimal: 12.349 -> 12.34,
// 0.2999999 -> 0.30 (the 0.0001 lets a value a hair under a hundredth reach it).
double TruncateHundredths(double value);

// Round to an integer, halves to even: Round(2.5) = 2, Round(3.5) = 4.
std::int64_t Round(double value);
