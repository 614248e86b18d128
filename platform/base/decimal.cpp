#include "platform/base/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

DecimalDigits ToDecimalDigits(double value, int significant) {
  DecimalDigits result;
  if (value == 0 || !std::isfinite(value)) return result;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, value);
  const char* p = buffer;
  if (*p == '-') {
    result.negative = true;
    ++p;
  }
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') result.digits += *p;
  result.exponent = std::atoi(p + 1) + 1;
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  if (result.digits.empty()) result.negative = false;
  return result;
}

void RoundDecimalDigits(DecimalDigits& number, int decimals, RoundingMode mode) {
  const int keep = number.exponent + decimals;  // digits that stay
  if (number.IsZero() || keep >= static_cast<int>(number.digits.size())) return;
  if (keep < 0) {  // below half a unit of the last kept place
    number = DecimalDigits{};
    return;
  }
  const char next = number.digits[keep];
  const bool moreAfter = static_cast<int>(number.digits.size()) > keep + 1;
  const bool lastKeptOdd = keep > 0 && (number.digits[keep - 1] - '0') % 2 == 1;
  const bool up = next > '5' ||
                  (next == '5' && (moreAfter || mode == RoundingMode::HalfAwayFromZero || lastKeptOdd));
  std::string kept = number.digits.substr(0, keep);
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept.insert(kept.begin(), '1');
      ++number.exponent;
    }
  }
  while (!kept.empty() && kept.back() == '0') kept.pop_back();
  number.digits = kept;
  if (number.digits.empty()) number = DecimalDigits{};
}

double FromDecimalDigits(const DecimalDigits& number) {
  if (number.IsZero()) return 0.0;
  const std::string text =
      (number.negative ? "-0." : "0.") + number.digits + "e" + std::to_string(number.exponent);
  return std::strtod(text.c_str(), nullptr);
}
