/*
 * Parses XML Schema decimals, doubles and date-times with small scanners that work on views of the
 * caller's text. Decimals are split into sign, whole and fraction digits first; the double and the
 * canonical text are both built from those pieces. Dates and times are read left to right by
 * helpers sharing one position, and a value counts only when the scan ends exactly at the end of
 * the text. The raising functions for decimals and dates wrap their Try... twins through
 * ReadOrRaise, so both accept the same texts.
 */
#include "platform/xml/xml_values.h"

#include "platform/base/decimal.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Trims the two ends only. A blank inside the value stays and fails the digit checks later, so "
// 12.5 " reads and "1 2.5" does not. The result is a view into the caller's text and holds no
// copy.
std::string_view Collapsed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The text is quoted up to a bound: a file or a peer may hold megabytes where a value belongs.
[[noreturn]] void NotA(std::string_view text, const char* what) {
  throw EConvertError("'" + Abbreviated(text, 200) + "' não é " + what);
}

// The value a Try... function reads, or EConvertError naming what the text is not.
template <class T>
T ReadOrRaise(std::string_view text, bool (*tryRead)(std::string_view, T&), const char* what) {
  // The value is returned only after tryRead accepted the text; NotA never returns, so no
  // half-read value gets out.
  T value{};
  if (!tryRead(text, value)) NotA(text, what);
  return value;
}

// The parts of an xs:decimal: sign, whole and fraction digits; false when it is none.
bool SplitDecimal(std::string_view text, bool& negative, std::string_view& whole, std::string_view& fraction) {
  // The views handed back point into the caller's text, which must outlive them. They may be
  // filled even when the result is false, so callers test the result first.
  text = Collapsed(text);
  negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // With no point, find gives npos and substr(0, npos) takes the whole rest. Only the first point
  // splits: "1.2.3" gives "1" and "2.3", and the second point then fails the digit check.
  const auto point = text.find('.');
  whole = text.substr(0, point);
  fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto allDigits = [](std::string_view part) {
    for (char c : part)
      if (!IsDigit(c)) return false;
    return true;
  };
  // One side may be empty, so ".5" and "5." pass, while "", "-" and "." have no digit on either
  // side and are refused.
  return !(whole.empty() && fraction.empty()) && allDigits(whole) && allDigits(fraction);
}

// Reads exactly `width` digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t width, int& value) {
  // The length is tested before any character is read. On failure pos has not moved, though value
  // may hold the digits read so far.
  if (pos + width > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    if (!IsDigit(text[pos + i])) return false;
    value = value * 10 + (text[pos + i] - '0');
  }
  pos += width;
  return true;
}

// Steps over one required character; pos moves only on a match, and the end of the text counts as
// a mismatch.
bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

bool ReadDate(std::string_view text, std::size_t& pos, TXmlDateTime& value) {
  // The && chain stops at the first part that fails, so IsValidDate sees only three fully read
  // numbers. Exactly four year digits are taken, which refuses signed or longer years.
  return ReadDigits(text, pos, 4, value.Year) && Expect(text, pos, '-') && ReadDigits(text, pos, 2, value.Month) &&
         Expect(text, pos, '-') && ReadDigits(text, pos, 2, value.Day) &&
         IsValidDate(value.Year, value.Month, value.Day);
}

// The zone suffix, when there is one, and the end of the text.
bool ReadZone(std::string_view text, std::size_t& pos, TXmlDateTime& value) {
  // With neither "Z" nor a sign the offset stays unset, which keeps "no zone" apart from "Z",
  // stored as 0. "-03:00" gives -1 * (3 * 60 + 0) = -180.
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
    value.UtcOffsetMinutes = 0;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos++] == '-' ? -1 : 1;
    int hours = 0, minutes = 0;
    if (!ReadDigits(text, pos, 2, hours) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minutes) ||
        hours > 14 || minutes > 59)
      return false;
    value.UtcOffsetMinutes = sign * (hours * 60 + minutes);
  }
  // Callers run this last: trailing characters after the zone, or after the time when there is no
  // zone, make the whole text invalid.
  return pos == text.size();
}

// A decimal of at most 15 digits: its digits as a whole number and the power of ten of its
// fraction are both exact, and one division rounds correctly, as reading the text does.
bool TryShortDecimal(bool negative, std::string_view whole, std::string_view fraction, double& value) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // The bound keeps digits below 10^15, under the 2^53 up to which a double holds every whole
  // number, and keeps the index into kPowers at 15 or less. Leading and trailing zeros count
  // towards the 15.
  if (whole.size() + fraction.size() > 15) return false;
  std::uint64_t digits = 0;
  for (char c : whole) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  for (char c : fraction) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  // For "1234.50" digits is 123450 and the fraction has 2 digits, so the result is 123450 / 100 =
  // 1234.5. Multiplying by 0.01 would round twice, as 0.01 has no exact double.
  const double read = static_cast<double>(digits) / kPowers[fraction.size()];
  value = negative ? -read : read;
  return true;
}

}  // namespace

bool TryXmlDecimal(std::string_view text, double& value) {
  bool negative;
  std::string_view whole, fraction;
  if (!SplitDecimal(text, negative, whole, fraction)) return false;
  // The fiscal documents' amounts are short: read without composing a text for the parser.
  if (TryShortDecimal(negative, whole, fraction, value)) return true;
  // Longer decimals go to the general parser, rebuilt from the checked pieces: a plus sign is gone
  // and ".5..." gets its leading 0. SplitDecimal has already ruled out exponents and words such as
  // INF.
  const std::string plain =
      (negative ? "-" : "") + (whole.empty() ? std::string("0") : std::string(whole)) + "." + std::string(fraction);
  // A decimal may have any number of digits, so one too large for a double is refused instead of
  // passing as infinity.
  return TryReadDecimalPoint(plain, value) && std::isfinite(value);
}

double XmlDecimal(std::string_view text) { return ReadOrRaise(text, TryXmlDecimal, "um valor decimal válido"); }

std::string XmlDecimalCanonical(std::string_view text) {
  // Works on the digits and never goes through a double, so amounts beyond 15 digits lose nothing.
  // The first loop leaves at least one whole digit ("000" becomes "0"); the second may empty the
  // fraction, and then the point is left out too.
  bool negative;
  std::string_view whole, fraction;
  if (!SplitDecimal(text, negative, whole, fraction)) NotA(text, "um valor decimal válido");
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  std::string canonical = whole.empty() ? "0" : std::string(whole);
  if (!fraction.empty()) canonical += "." + std::string(fraction);
  // The sign goes in last, once zero can be recognised: "-0.00" has become "0" by now and stays
  // unsigned, while "-.50" has become "0.5" and turns into "-0.5".
  if (negative && canonical != "0") canonical.insert(0, "-");
  return canonical;
}

double XmlDouble(std::string_view text) {
  const std::string_view number = Collapsed(text);
  // The three special names are matched exactly, case included, before the numeric parser sees the
  // text.
  if (number == "INF") return std::numeric_limits<double>::infinity();
  if (number == "-INF") return -std::numeric_limits<double>::infinity();
  if (number == "NaN") return std::numeric_limits<double>::quiet_NaN();
  double value = 0;
  if (!TryReadDecimalPoint(number, value)) NotA(text, "um valor numérico válido");
  return value;
}

TDateTime TXmlDateTime::WallClock() const {
  // The offset takes no part, so two texts with the same clock time in different zones give the
  // same TDateTime.
  return EncodeDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond);
}

bool TryXmlDateTime(std::string_view text, TXmlDateTime& value) {
  const std::string_view t = Collapsed(text);
  // Parsing fills a local copy and value is assigned only at the end, so a refused text leaves the
  // caller's value as it was.
  TXmlDateTime parts;
  std::size_t pos = 0;
  if (!ReadDate(t, pos, parts) || !Expect(t, pos, 'T') || !ReadDigits(t, pos, 2, parts.Hour) || !Expect(t, pos, ':') ||
      !ReadDigits(t, pos, 2, parts.Minute) || !Expect(t, pos, ':') || !ReadDigits(t, pos, 2, parts.Second) ||
      parts.Hour > 23 || parts.Minute > 59 || parts.Second > 59)
    return false;
  if (pos < t.size() && t[pos] == '.') {
    ++pos;
    // Each digit weighs a tenth of the one before: ".5" adds 5 * 100 = 500 and ".1239" adds 100 +
    // 20 + 3 + 0 = 123. The digits are counted because a point with none after it is invalid.
    int scale = 100, digits = 0;
    for (; pos < t.size() && IsDigit(t[pos]); ++pos, ++digits, scale /= 10)
      parts.Millisecond += (t[pos] - '0') * scale;  // beyond the millisecond the scale is 0
    if (digits == 0) return false;
  }
  if (!ReadZone(t, pos, parts)) return false;
  value = parts;
  return true;
}

TXmlDateTime XmlDateTime(std::string_view text) { return ReadOrRaise(text, TryXmlDateTime, "uma data e hora válida"); }

bool TryXmlDate(std::string_view text, TXmlDateTime& value) {
  const std::string_view t = Collapsed(text);
  TXmlDateTime parts;
  std::size_t pos = 0;
  // The time fields keep their defaults of 0, so WallClock of a plain date is its midnight.
  if (!ReadDate(t, pos, parts) || !ReadZone(t, pos, parts)) return false;
  value = parts;
  return true;
}

TXmlDateTime XmlDate(std::string_view text) { return ReadOrRaise(text, TryXmlDate, "uma data válida"); }
