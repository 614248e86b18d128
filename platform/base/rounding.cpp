/*
 * Takes a double apart into decimal digits, edits those digits and builds the nearest double
 * again, so ties are judged on decimal digits and not on binary remainders. The two public
 * roundings differ only in the mode they pass to RoundWith, and Round relies on the half-to-even
 * one. TruncateHundredths cuts the digits itself.
 */
#include "platform/base/rounding.h"

#include "platform/base/decimal.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

double RoundWith(double value, int decimals, RoundingMode mode) {
  if (!std::isfinite(value)) return value;
  DecimalDigits number = ToDecimalDigits(value);
  RoundDecimalDigits(number, decimals, mode);
  return FromDecimalDigits(number);
}

}  // namespace

double RoundHalfEven(double value, int decimals) { return RoundWith(value, decimals, RoundingMode::HalfEven); }

double RoundHalfAwayFromZero(double value, int decimals) {
  return RoundWith(value, decimals, RoundingMode::HalfAwayFromZero);
}

// The cast needs a finite value that fits std::int64_t, because RoundHalfEven hands infinities and
// NaN back unchanged.
std::int64_t Round(double value) { return static_cast<std::int64_t>(RoundHalfEven(value, 0)); }

double TruncateHundredths(double value) {
  if (!std::isfinite(value)) return value;
  DecimalDigits hundredths = ToDecimalDigits(value);
  if (hundredths.IsZero()) return 0;
  hundredths.exponent += 2;  // value x 100, exactly as written
  const int size = static_cast<int>(hundredths.digits.size());
  // The first four digits of the fraction decide whether the 0.0001 crosses a whole number.
  std::string fraction;
  for (int i = 0; i < 4; ++i) {
    const int at = hundredths.exponent + i;
    // Positions outside the stored digits count as zeros: 0.00001 leaves the exponent at -2 here,
    // so the fraction reads "0010".
    fraction += at >= 0 && at < size ? hundredths.digits[at] : '0';
  }
  DecimalDigits whole;
  if (hundredths.exponent > 0) {
    // For 12.349 the exponent is now 4, so "1234" is kept and "9000" is the fraction.
    whole.digits = hundredths.digits.substr(0, std::min(size, hundredths.exponent));
    whole.exponent = hundredths.exponent;
    while (!whole.digits.empty() && whole.digits.back() == '0') whole.digits.pop_back();
  }
  double magnitude = FromDecimalDigits(whole);
  if (!hundredths.negative && fraction == "9999") magnitude += 1;                  // x.9999... + 0.0001 reaches x + 1
  if (hundredths.negative && fraction == "0000" && magnitude > 0) magnitude -= 1;  // -x.0000... + 0.0001 is above -x
  return (hundredths.negative ? -magnitude : magnitude) / 100;
}
