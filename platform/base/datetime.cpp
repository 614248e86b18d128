/*
 * Converts between serial day numbers and calendar fields, and reads and writes dates and times as
 * text. Encoding runs through TryEncodeDate and DaysFromCivil; decoding runs through Split and
 * then CivilFromDays or plain division. Combine is the counterpart of Split and joins a date with
 * a time of day on either side of day 0. The parsers advance a position over trimmed text, and the
 * public functions refuse whatever is left after it. Nothing is kept between calls, but short or
 * missing years are completed from the system clock.
 */
#include "platform/base/datetime.h"

#include "platform/base/exceptions.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::int64_t kMSecsPerDay = 86'400'000;
constexpr std::int64_t kUnixEpochSerial = 25569;  // 1970-01-01

// Proleptic Gregorian calendar <-> days since 1970-01-01 (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // January and February count as the last months of the previous year, which puts the leap day at
  // the very end of the shifted year.
  y -= m <= 2;
  // C++ division truncates toward zero, so negative years are moved down by 399 first to get the
  // floor; yoe then stays within 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 days separate 0000-03-01 from 1970-01-01. For
  // 1970-01-01: era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  // Moves the origin back to 0000-03-01, undoing the last step of DaysFromCivil.
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes 145999
  // and still gives year 399 rather than 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted in the shifted year before, so they get one year back.
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// Splits a value into whole days and milliseconds of the day. Before 1899-12-30 the whole
// part counts backwards and the fraction is still the time of day (-1.25 = 29/12/1899 06:00).
void Split(TDateTime value, std::int64_t& days, std::int64_t& msecs) {
  days = static_cast<std::int64_t>(std::trunc(value));
  // Rounding can reach a full 86,400,000 ms, which would decode as hour 24. The carry below
  // prevents that: 1.9999999999 becomes day 2 at 0 ms.
  msecs = std::llround(std::fabs(value - static_cast<double>(days)) * kMSecsPerDay);
  if (msecs >= kMSecsPerDay) {
    msecs -= kMSecsPerDay;
    days += value < 0 ? -1 : 1;
  }
}

// The width is a minimum: 7 in width 2 gives "07", while a longer number is written whole.
std::string Pad(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

// Reads 1..maxDigits decimal digits at text[pos].
bool ReadNumber(const std::string& text, std::size_t& pos, int maxDigits, int& value, int& digits) {
  value = 0;
  digits = 0;
  // Stops at maxDigits even if more digits follow, so the caller's next separator or end check
  // refuses the surplus. The digit count is returned because the value alone cannot tell "24" from
  // "0024".
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < maxDigits) {
    value = value * 10 + (text[pos++] - '0');
    ++digits;
  }
  return digits > 0;
}

// Cuts every leading and trailing byte up to the space, control characters included. The unsigned
// cast keeps UTF-8 bytes above 127 from comparing as negative and being cut too.
std::string Trimmed(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

// Two-digit years fall within 50 years of the current one.
int ExpandYear(int year, int digits) {
  if (digits > 2) return year;
  const int current = YearOf(Date());
  // With 2024 as the current year, 73 stays 2073, while 74 gives 2074, beyond 2073, and falls back
  // to 1974. The second adjustment serves the end of a century: in 2080, 10 gives 2010, below
  // 2030, and becomes 2110.
  int result = current / 100 * 100 + year;
  if (result > current + 49) result -= 100;
  if (result < current - 50) result += 100;
  return result;
}

bool ParseDatePart(const std::string& text, std::size_t& pos, TDateTime& result) {
  int day, month, year, digits;
  if (!ReadNumber(text, pos, 2, day, digits)) return false;
  if (pos >= text.size() || text[pos] != '/') return false;
  ++pos;
  if (!ReadNumber(text, pos, 2, month, digits)) return false;
  if (pos < text.size() && text[pos] == '/') {
    ++pos;
    // One, two or four digits are taken; a three-digit year is refused as ambiguous input rather
    // than expanded.
    if (!ReadNumber(text, pos, 4, year, digits) || digits == 3) return false;
    year = ExpandYear(year, digits);
  } else {
    // Without a year, "29/02" is accepted only while the current year is a leap year.
    year = YearOf(Date());
  }
  return TryEncodeDate(year, month, day, result);
}

// Hours and minutes are required; seconds are optional, and a fraction is read only after seconds.
bool ParseTimePart(const std::string& text, std::size_t& pos, TDateTime& result) {
  int hour, minute, second = 0, msec = 0, digits;
  if (!ReadNumber(text, pos, 2, hour, digits)) return false;
  if (pos >= text.size() || text[pos] != ':') return false;
  ++pos;
  if (!ReadNumber(text, pos, 2, minute, digits)) return false;
  if (pos < text.size() && text[pos] == ':') {
    ++pos;
    if (!ReadNumber(text, pos, 2, second, digits)) return false;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
      ++pos;
      int fraction;
      if (!ReadNumber(text, pos, 3, fraction, digits)) return false;
      // Scales by the digits typed: ".5" is 500 ms and ".05" is 50 ms. Digits past the third are
      // skipped, not rounded, so ".9996" is 999 ms.
      msec = fraction * (digits == 1 ? 100 : digits == 2 ? 10 : 1);
      while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    }
  }
  // Checked here because EncodeTime would throw, and the Try functions must answer false instead.
  if (hour > 23 || minute > 59 || second > 59) return false;
  result = EncodeTime(hour, minute, second, msec);
  return true;
}

// A date plus a time of day: before 1899-12-30 the whole part counts backwards while the
// fraction still counts forwards (see Split), so the time moves away from zero.
TDateTime Combine(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

// Callers pass the text as they received it, so the message quotes it untrimmed.
[[noreturn]] void Invalid(const std::string& text, const char* what) {
  throw EConvertError("'" + text + "' não é " + what);
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The month must be within 1..12, since it indexes the table unchecked.
int DaysInAMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  // The month test has to stand before DaysInAMonth, which relies on it; && stops at the first
  // failure.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInAMonth(year, month);
}

// On failure the result is left untouched.
bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  if (!IsValidDate(year, month, day)) return false;
  result = static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochSerial);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime result;
  if (!TryEncodeDate(year, month, day, result)) throw EConvertError("Argumento inválido para codificar data");
  return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw EConvertError("Argumento inválido para codificar hora");
  // The 1000.0 makes the sum a double; in integers the division would give 0 for every time. For
  // 06:00 it is 21,600,000 / 86,400,000 = 0.25.
  return ((hour * 3600 + minute * 60 + second) * 1000.0 + millisecond) / kMSecsPerDay;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const TDateTime date = EncodeDate(year, month, day);
  const TDateTime time = EncodeTime(hour, minute, second, millisecond);
  // For 29/12/1899 06:00 the date is -1 and the time 0.25, which combine to -1.25, not -0.75.
  return Combine(date, time);
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  std::int64_t days, msecs;
  // Going through Split lets a time that rounds up to midnight move the date as well.
  Split(value, days, msecs);
  CivilFromDays(days - kUnixEpochSerial, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
  std::int64_t days, msecs;
  Split(value, days, msecs);
  hour = static_cast<int>(msecs / 3'600'000);
  minute = static_cast<int>(msecs / 60'000 % 60);
  second = static_cast<int>(msecs / 1000 % 60);
  millisecond = static_cast<int>(msecs % 1000);
}

// Both halves split the same value in the same way, so date and time agree about a carry at
// midnight.
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& millisecond) {
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, millisecond);
}

int YearOf(TDateTime value) {
  int y, m, d;
  DecodeDate(value, y, m, d);
  return y;
}
int MonthOf(TDateTime value) {
  int y, m, d;
  DecodeDate(value, y, m, d);
  return m;
}
int DayOf(TDateTime value) {
  int y, m, d;
  DecodeDate(value, y, m, d);
  return d;
}
int HourOf(TDateTime value) {
  int h, n, s, z;
  DecodeTime(value, h, n, s, z);
  return h;
}
int MinuteOf(TDateTime value) {
  int h, n, s, z;
  DecodeTime(value, h, n, s, z);
  return n;
}
int SecondOf(TDateTime value) {
  int h, n, s, z;
  DecodeTime(value, h, n, s, z);
  return s;
}

// Day 0 gives (0 + 6) % 7 + 1 = 7. The added 7 repairs the negative remainder of earlier days: -8
// gives -2, then 5, so the result is 6, a Friday.
int DayOfWeek(TDateTime value) {
  std::int64_t days, msecs;
  Split(value, days, msecs);
  // Day 0 (30/12/1899) was a Saturday.
  return static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
}

TDateTime Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Taken from the same clock reading as the seconds, so the two parts cannot straddle a second.
  const auto msec = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec, static_cast<int>(msec));
}

TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

TDateTime DateOf(TDateTime value) {
  std::int64_t days, msecs;
  Split(value, days, msecs);
  return static_cast<double>(days);
}

// The result is at least 0 and below 1, even for a negative value: -1.25 gives 0.25, the form that
// Combine expects.
TDateTime TimeOf(TDateTime value) {
  std::int64_t days, msecs;
  Split(value, days, msecs);
  return static_cast<double>(msecs) / kMSecsPerDay;
}

TDateTime IncDay(TDateTime value, int days) { return value + days; }

TDateTime IncMonth(TDateTime value, int months) {
  int year, month, day;
  DecodeDate(value, year, month, day);
  // Months are counted from zero so that division and remainder give year and month. January 2024
  // plus 1 is 24289, that is, year 2024, remainder 1, February.
  const int total = year * 12 + (month - 1) + months;
  year = total / 12;
  month = total % 12 + 1;
  // Without the clamp EncodeDate would throw for 31/02; in 2024 the 31st becomes the 29th.
  if (day > DaysInAMonth(year, month)) day = DaysInAMonth(year, month);
  const TDateTime date = EncodeDate(year, month, day);
  const TDateTime time = TimeOf(value);
  return Combine(date, time);
}

TDateTime IncYear(TDateTime value, int years) { return IncMonth(value, years * 12); }

TDateTime StartOfTheMonth(TDateTime value) { return EncodeDate(YearOf(value), MonthOf(value), 1); }

TDateTime EndOfTheMonth(TDateTime value) {
  const int year = YearOf(value), month = MonthOf(value);
  return EncodeDateTime(year, month, DaysInAMonth(year, month), 23, 59, 59, 999);
}

int DaysBetween(TDateTime a, TDateTime b) {
  // Half a millisecond is added before truncating, so a difference that binary noise leaves just
  // short of a whole day still counts. A difference of 1.5 days gives 1.
  return static_cast<int>(std::trunc(std::fabs(a - b) + 0.5 / kMSecsPerDay));
}

std::string DateToStr(TDateTime value) {
  int y, m, d;
  DecodeDate(value, y, m, d);
  return Pad(d, 2) + "/" + Pad(m, 2) + "/" + Pad(y, 4);
}

std::string TimeToStr(TDateTime value) {
  int h, n, s, z;
  DecodeTime(value, h, n, s, z);
  return Pad(h, 2) + ":" + Pad(n, 2) + ":" + Pad(s, 2);
}

std::string DateTimeToStr(TDateTime value) {
  int h, n, s, z;
  DecodeTime(value, h, n, s, z);
  // Milliseconds are not tested: 00:00:00.500 is written as a date alone.
  if (h == 0 && n == 0 && s == 0) return DateToStr(value);
  return DateToStr(value) + " " + TimeToStr(value);
}

// The result may already be written when trailing text makes this false, so use it only after
// true.
bool TryStrToDate(const std::string& text, TDateTime& result) {
  const std::string t = Trimmed(text);
  std::size_t pos = 0;
  return ParseDatePart(t, pos, result) && pos == t.size();
}

bool TryStrToDateTime(const std::string& text, TDateTime& result) {
  const std::string t = Trimmed(text);
  std::size_t pos = 0;
  TDateTime date, time = 0;
  if (!ParseDatePart(t, pos, date)) return false;
  if (pos < t.size()) {
    // At least one space must separate date and time. Trimming removed any final space, so a time
    // has to follow.
    if (t[pos] != ' ') return false;
    while (pos < t.size() && t[pos] == ' ') ++pos;
    if (!ParseTimePart(t, pos, time) || pos != t.size()) return false;
  }
  result = Combine(date, time);
  return true;
}

TDateTime StrToDate(const std::string& text) {
  TDateTime result;
  if (!TryStrToDate(text, result)) Invalid(text, "uma data válida");
  return result;
}

TDateTime StrToTime(const std::string& text) {
  const std::string t = Trimmed(text);
  std::size_t pos = 0;
  TDateTime result;
  if (!ParseTimePart(t, pos, result) || pos != t.size()) Invalid(text, "uma hora válida");
  return result;
}

TDateTime StrToDateTime(const std::string& text) {
  TDateTime result;
  if (!TryStrToDateTime(text, result)) Invalid(text, "uma data e hora válida");
  return result;
}

// Any unreadable text, an empty one included, gives the fallback.
TDateTime StrToDateDef(const std::string& text, TDateTime fallback) {
  TDateTime result;
  return TryStrToDate(text, result) ? result : fallback;
}

std::string DateToISO(TDateTime value) {
  int y, m, d;
  DecodeDate(value, y, m, d);
  return Pad(y, 4) + "-" + Pad(m, 2) + "-" + Pad(d, 2);
}

// Milliseconds are dropped, so a round trip through ISO text keeps whole seconds only.
std::string DateTimeToISO(TDateTime value) { return DateToISO(value) + "T" + TimeToStr(value); }

bool TryISOToDateTime(const std::string& text, TDateTime& result) {
  const std::string t = Trimmed(text);
  std::size_t pos = 0;
  int year, month, day, digits;
  // Field widths are exact here, unlike in the dd/mm/yyyy parser: "2024-1-5" is refused.
  if (!ReadNumber(t, pos, 4, year, digits) || digits != 4) return false;
  if (pos >= t.size() || t[pos++] != '-') return false;
  if (!ReadNumber(t, pos, 2, month, digits) || digits != 2) return false;
  if (pos >= t.size() || t[pos++] != '-') return false;
  if (!ReadNumber(t, pos, 2, day, digits) || digits != 2) return false;
  TDateTime date, time = 0;
  if (!TryEncodeDate(year, month, day, date)) return false;
  // The time is optional, but once a "T" or space is present it must be readable.
  if (pos < t.size() && (t[pos] == 'T' || t[pos] == 't' || t[pos] == ' ')) {
    ++pos;
    if (!ParseTimePart(t, pos, time)) return false;
  }
  if (pos < t.size()) {  // zone suffix: skipped, the local time is kept as written
    if (t[pos] == 'Z' || t[pos] == 'z') {
      ++pos;
    } else if (t[pos] == '+' || t[pos] == '-') {
      ++pos;
      int hh, mm;
      if (!ReadNumber(t, pos, 2, hh, digits) || digits != 2) return false;
      // The colon is optional and the minutes are not: "-0300" and "-03:00" pass, "-03" fails.
      if (pos < t.size() && t[pos] == ':') ++pos;
      if (!ReadNumber(t, pos, 2, mm, digits) || digits != 2) return false;
    }
  }
  // Catches any character that began neither a time nor a zone. The result is written only after
  // this check.
  if (pos != t.size()) return false;
  result = Combine(date, time);
  return true;
}

TDateTime ISOToDateTime(const std::string& text) {
  TDateTime result;
  if (!TryISOToDateTime(text, result)) Invalid(text, "uma data e hora válida");
  return result;
}
