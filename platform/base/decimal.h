#pragma once
// Decimal view of a double, shared by rounding, number formatting and FloatToStr. The value
// is read with 15 significant digits, which drops binary noise (2.675 is stored as
// 2.67499999...; read back it is 2.675 again), so roundings act on the number as written.
#include <string>
#include <string_view>

enum class RoundingMode { HalfEven, HalfAwayFromZero };

// value = (negative ? -1 : 1) * 0.d1d2d3... * 10^exponent; digits empty for zero.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
};

DecimalDigits ToDecimalDigits(double value, int significant = 15);

// Rounds to `decimals` places after the decimal point (negative: to tens, hundreds...).
void RoundDecimalDigits(DecimalDigits& number, int decimals, RoundingMode mode);

double FromDecimalDigits(const DecimalDigits& number);

// Reads "[+|-]digits[.digits][(e|E)[+|-]digits]" (the whole text, at least one digit) with
// "." as the decimal point whatever the C locale says. A value too small for a double reads
// as zero; one too large fails.
bool TryReadDecimalPoint(std::string_view text, double& value);
