/*
 * Turns a double into decimal digits and an exponent, rounds those digits, and turns them back
 * into a double. Rounding works on the digit string, so a half is recognised exactly instead of
 * through binary arithmetic. FromDecimalDigits writes the digits as text and has
 * TryReadDecimalPoint read it, the same reader that serves outside text.
 */
#include "platform/base/decimal.h"

#include <charconv>
#include <cmath>

// Numbers are read and written with <charconv>, which no locale touches: under a Brazilian
// LC_NUMERIC the C library would write "1,5e+00" and read "0.15e1" as 0.

DecimalDigits ToDecimalDigits(double value, int significant) {
  DecimalDigits result;
  // Zero, NaN and the infinities all come back as an empty number; a caller that must tell them
  // apart tests the value first.
  if (value == 0 || !std::isfinite(value)) return result;
  char buffer[64];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1).ptr;
  const char* p = buffer;
  if (*p == '-') {
    result.negative = true;
    ++p;
  }
  for (; p != end && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') result.digits += *p;
  int exponent = 0;
  if (p != end) {
    const char* digits = p + 1;
    // from_chars does not accept a plus sign, which to_chars writes in "e+00".
    if (digits != end && *digits == '+') ++digits;
    std::from_chars(digits, end, exponent);
  }
  // to_chars puts one digit before the point, this form puts none: 1.5e+00 becomes digits "15"
  // with exponent 1.
  result.exponent = exponent + 1;
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  if (result.digits.empty()) result.negative = false;
  return result;
}

void RoundDecimalDigits(DecimalDigits& number, int decimals, RoundingMode mode) {
  // For 2.665 at two decimals, digits "2665" and exponent 1 keep 3 digits. The next is a lone 5:
  // half-even leaves 2.66, because the last kept 6 is even, and half-away gives 2.67.
  const int keep = number.exponent + decimals;  // digits that stay
  if (number.IsZero() || keep >= static_cast<int>(number.digits.size())) return;
  if (keep < 0) {  // below half a unit of the last kept place
    number = DecimalDigits{};
    return;
  }
  const char next = number.digits[keep];
  const bool moreAfter = static_cast<int>(number.digits.size()) > keep + 1;
  const bool lastKeptOdd = keep > 0 && (number.digits[keep - 1] - '0') % 2 == 1;
  const bool up = next > '5' || (next == '5' && (moreAfter || mode == RoundingMode::HalfAwayFromZero || lastKeptOdd));
  std::string kept = number.digits.substr(0, keep);
  if (up) {
    // Carries through nines. 9.99 at one decimal keeps "99", which turns to "00"; the inserted 1
    // and the raised exponent make it 10.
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
  const std::string text = (number.negative ? "-0." : "0.") + number.digits + "e" + std::to_string(number.exponent);
  double value = 0;
  TryReadDecimalPoint(text, value);
  return value;
}

namespace {

// The power of ten of the text's leading digit, exponent included (capped far out): tells an
// underflow (below zero) from an overflow.
long Magnitude(std::string_view text) {
  // Runs only after from_chars has matched the whole text, so the text is not empty and its form
  // is known.
  std::size_t i = text.front() == '-' ? 1 : 0;
  long magnitude = 0;
  while (i < text.size() && text[i] == '0') ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++magnitude;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (magnitude == 0)
      for (; i < text.size() && text[i] == '0'; ++i) --magnitude;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    long exponent = 0;
    // The cap keeps a very long exponent from overflowing the long.
    for (; i < text.size() && exponent < 100000; ++i) exponent = exponent * 10 + (text[i] - '0');
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

}  // namespace

bool TryReadDecimalPoint(std::string_view text, double& value) {
  // from_chars takes a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // from_chars would also take "inf", "nan" and hexadecimal forms
  const std::size_t lead = !text.empty() && text.front() == '-' ? 1 : 0;
  if (text.size() <= lead || !(text[lead] == '.' || (text[lead] >= '0' && text[lead] <= '9'))) return false;
  double parsed = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, parsed, std::chars_format::general);
  if (end != last) return false;
  if (error == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same error, so the magnitude decides:
    // "1e999" fails, "1e-999" reads as zero with its sign kept.
    if (Magnitude(text) >= 0) return false;
    parsed = lead ? -0.0 : 0.0;
  } else if (error != std::errc()) {
    return false;
  }
  // Written only on success; a failed read leaves the caller's value alone.
  value = parsed;
  return true;
}
