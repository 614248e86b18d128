#include "platform/base/rounding.h"

#include "platform/base/decimal.h"

#include <cmath>

namespace {

double RoundWith(double value, int decimals, RoundingMode mode) {
  if (!std::isfinite(value)) return value;
  DecimalDigits number = ToDecimalDigits(value);
  RoundDecimalDigits(number, decimals, mode);
  return FromDecimalDigits(number);
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
  return RoundWith(value, decimals, RoundingMode::HalfEven);
}

double RoundHalfAwayFromZero(double value, int decimals) {
  return RoundWith(value, decimals, RoundingMode::HalfAwayFromZero);
}

std::int64_t Round(double value) { return static_cast<std::int64_t>(RoundHalfEven(value, 0)); }
