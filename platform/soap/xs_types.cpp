#include "platform/soap/xs_types.h"

#include "platform/base/decimal.h"
#include "platform/base/exceptions.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotA(std::string_view text, const char* what) {
  throw EConvertError("'" + std::string(text) + "' não é " + what);
}

// Reads exactly `width` digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t width, int& value) {
  if (pos + width > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < width; ++i) {
    const char c = text[pos + i];
    if (!IsDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  pos += width;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

TXSDecimal::TXSDecimal(std::string_view xsText) {
  std::string_view text = xsText;
  const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const auto point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto allDigits = [](std::string_view part) {
    for (char c : part)
      if (!IsDigit(c)) return false;
    return true;
  };
  if ((whole.empty() && fraction.empty()) || !allDigits(whole) || !allDigits(fraction))
    NotA(xsText, "um valor decimal válido");
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  std::string canonical = whole.empty() ? "0" : std::string(whole);
  if (!fraction.empty()) canonical += "." + std::string(fraction);
  if (negative && canonical != "0") canonical.insert(0, "-");
  text_ = canonical;
}

TXSDecimal TXSDecimal::FromDouble(double value) {
  const DecimalDigits number = ToDecimalDigits(value);
  if (number.IsZero()) return TXSDecimal();
  std::string whole, fraction;
  const int digits = static_cast<int>(number.digits.size());
  if (number.exponent <= 0) {
    whole = "0";
    fraction = std::string(-number.exponent, '0') + number.digits;
  } else if (number.exponent >= digits) {
    whole = number.digits + std::string(number.exponent - digits, '0');
  } else {
    whole = number.digits.substr(0, number.exponent);
    fraction = number.digits.substr(number.exponent);
  }
  return TXSDecimal((number.negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction));
}

double TXSDecimal::AsDouble() const { return std::strtod(text_.c_str(), nullptr); }

TXSDateTime::TXSDateTime(std::string_view xsText) {
  size_t pos = 0;
  const std::string_view text = xsText;
  const bool ok = ReadDigits(text, pos, 4, year_) && Expect(text, pos, '-') &&
                  ReadDigits(text, pos, 2, month_) && Expect(text, pos, '-') &&
                  ReadDigits(text, pos, 2, day_) && Expect(text, pos, 'T') &&
                  ReadDigits(text, pos, 2, hour_) && Expect(text, pos, ':') &&
                  ReadDigits(text, pos, 2, minute_) && Expect(text, pos, ':') &&
                  ReadDigits(text, pos, 2, second_);
  if (!ok || !IsValidDate(year_, month_, day_) || hour_ > 23 || minute_ > 59 || second_ > 59)
    NotA(xsText, "uma data e hora válida");
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int scale = 100, digits = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
      millisecond_ += (text[pos] - '0') * scale;  // beyond milliseconds the digits are dropped
      scale /= 10;
      ++pos;
      ++digits;
    }
    if (digits == 0) NotA(xsText, "uma data e hora válida");
  }
  if (pos < text.size()) {
    int hours = 0, minutes = 0;
    if (text[pos] == 'Z') {
      ++pos;
      offset_ = 0;
    } else if (text[pos] == '+' || text[pos] == '-') {
      const int sign = text[pos] == '-' ? -1 : 1;
      ++pos;
      if (!ReadDigits(text, pos, 2, hours) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minutes))
        NotA(xsText, "uma data e hora válida");
      offset_ = sign * (hours * 60 + minutes);
    }
    if (pos != text.size()) NotA(xsText, "uma data e hora válida");
  }
}

TXSDateTime TXSDateTime::FromDateTime(TDateTime value) {
  TXSDateTime result;
  DecodeDateTime(value, result.year_, result.month_, result.day_, result.hour_, result.minute_,
                 result.second_, result.millisecond_);
  return result;
}

std::string TXSDateTime::AsXS() const {
  char buffer[48];
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year_, month_,
                             day_, hour_, minute_, second_);
  if (millisecond_ != 0) length += std::snprintf(buffer + length, sizeof buffer - length, ".%03d", millisecond_);
  if (offset_) {
    if (*offset_ == 0) {
      std::snprintf(buffer + length, sizeof buffer - length, "Z");
    } else {
      const int minutes = *offset_ < 0 ? -*offset_ : *offset_;
      std::snprintf(buffer + length, sizeof buffer - length, "%c%02d:%02d", *offset_ < 0 ? '-' : '+',
                    minutes / 60, minutes % 60);
    }
  }
  return buffer;
}

TDateTime TXSDateTime::AsDateTime() const {
  return EncodeDateTime(year_, month_, day_, hour_, minute_, second_, millisecond_);
}
