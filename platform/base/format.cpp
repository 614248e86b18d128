/*
 * Writes numbers, dates and plain text through masks, with Brazilian separators and Portuguese
 * names. For numbers, the mask is split into sections, one is chosen by sign and rounded value,
 * ParseSection counts its places, and Render walks it again to place the digits. Dates are decoded
 * once and written by runs of equal mask letters. Text masks are filled character by character.
 * Mask characters without a meaning are copied to the output.
 */
#include "platform/base/format.h"

#include "platform/base/decimal.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"

#include <cmath>
#include <vector>

namespace {

// ---- FormatFloat ----

struct NumberSection {
  // A view into the caller's mask, usable only while that string lives.
  std::string_view mask;
  bool thousands = false;
  int intPlaceholders = 0;
  int minInt = 0;  // placeholders from the first "0" before the decimal point
  int minDec = 0;  // up to the last "0" after it
  int maxDec = 0;
};

// A semicolon inside quotes does not split. There is at least one section, even for an empty mask,
// so the first can be used unchecked.
std::vector<std::string_view> SplitSections(std::string_view mask) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(mask.substr(start));
  return sections;
}

// Quoted text is skipped, so a quoted "0" is no place. "#,##0.00" gives 4 integer places with the
// first zero at index 3, hence minInt 1, and both decimal counts 2.
NumberSection ParseSection(std::string_view mask) {
  NumberSection s;
  s.mask = mask;
  bool afterPoint = false;
  int firstZero = -1;
  char quote = 0;
  for (const char c : mask) {
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    switch (c) {
      case '"':
      case '\'': quote = c; break;
      case '.': afterPoint = true; break;
      case ',': s.thousands = true; break;
      case '0':
      case '#':
        if (afterPoint) {
          ++s.maxDec;
          // The last "0" decides, so "0.0#" needs one decimal and allows two.
          if (c == '0') s.minDec = s.maxDec;
        } else {
          if (c == '0' && firstZero < 0) firstZero = s.intPlaceholders;
          ++s.intPlaceholders;
        }
        break;
      default: break;
    }
  }
  if (firstZero >= 0) s.minInt = s.intPlaceholders - firstZero;
  return s;
}

DecimalDigits Rounded(double magnitude, const NumberSection& s) {
  DecimalDigits n = ToDecimalDigits(magnitude);
  RoundDecimalDigits(n, s.maxDec, RoundingMode::HalfAwayFromZero);
  return n;
}

std::string Render(const NumberSection& s, const DecimalDigits& n, bool minus) {
  std::string integer;
  // The digits carry no trailing zeros: 1200 is "12" with exponent 4 and gets two zeros back.
  // Below 1 the integer part stays empty, so "#.00" writes 0.5 as ",50".
  if (n.exponent > 0) {
    integer = n.digits.substr(0, std::min<std::size_t>(n.digits.size(), n.exponent));
    integer.append(static_cast<std::size_t>(n.exponent) - integer.size(), '0');
  }
  if (static_cast<int>(integer.size()) < s.minInt)
    integer.insert(0, static_cast<std::size_t>(s.minInt) - integer.size(), '0');
  std::string fraction;
  for (int k = 0; k < s.maxDec; ++k) {
    // A negative index stands for a zero right after the point: 0.05 is "5" with exponent -1, so
    // the places read index -1 and 0 and give "05".
    const int index = n.exponent + k;
    fraction += (index >= 0 && index < static_cast<int>(n.digits.size())) ? n.digits[index] : '0';
  }
  while (static_cast<int>(fraction.size()) > s.minDec && fraction.back() == '0') fraction.pop_back();

  const int intLength = static_cast<int>(integer.size());
  std::string out = minus ? "-" : "";
  // fromRight is 0 for the units digit, so the dot follows the digits at places 3, 6 and so on:
  // 1.234.567.
  auto emitDigit = [&](int fromRight) {
    out += integer[intLength - 1 - fromRight];
    if (s.thousands && fromRight > 0 && fromRight % 3 == 0) out += '.';
  };
  auto emitIntegerFrom = [&](int fromRight) {  // every digit at or left of this place
    for (int q = intLength - 1; q >= fromRight; --q) emitDigit(q);
  };

  bool afterPoint = false, integerDone = false;
  int intIndex = 0, decIndex = 0;
  char quote = 0;
  for (const char c : s.mask) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        out += c;
      continue;
    }
    switch (c) {
      case '"':
      case '\'': quote = c; break;
      case ',': break;
      case '.':
        if (afterPoint) {
          out += c;
          break;
        }
        afterPoint = true;
        // A mask that starts at the point, such as ".00", has no integer place, so the integer
        // digits are written here.
        if (!integerDone) emitIntegerFrom(0), integerDone = true;
        // Trimmed decimals take the comma with them: "0.##" writes 5 as "5".
        if (!fraction.empty()) out += ',';
        break;
      case '0':
      case '#':
        if (afterPoint) {
          if (decIndex < static_cast<int>(fraction.size())) out += fraction[decIndex];
          ++decIndex;
        } else {
          const int fromRight = s.intPlaceholders - 1 - intIndex;
          // The first place also writes the digits that exceed the mask, so "0" shows 1234 in
          // full. Later places write one digit each, or nothing where the number is shorter.
          if (intIndex == 0)
            emitIntegerFrom(fromRight);
          else if (fromRight < intLength)
            emitDigit(fromRight);
          if (++intIndex == s.intPlaceholders) integerDone = true;
        }
        break;
      default: out += c; break;
    }
  }
  // Reached with integer digits still pending when the section has neither an integer place nor a
  // point; they follow its literals.
  if (!integerDone) emitIntegerFrom(0);
  return out;
}

// ---- FormatDateTime ----

constexpr const char* kShortMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                        "jul", "ago", "set", "out", "nov", "dez"};
constexpr const char* kLongMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                       "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
// Both day tables start on Sunday to match DayOfWeek, which counts from 1.
constexpr const char* kShortDays[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
constexpr const char* kLongDays[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                     "quinta-feira", "sexta-feira",   "sábado"};

std::string Pad(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
  return text;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

std::string FormatFloat(std::string_view mask, double value) {
  // NaN and infinity must leave before the digit conversion, which would turn them into zero.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (mask.empty()) return FloatToStr(value);
  const std::vector<std::string_view> sections = SplitSections(mask);
  const bool negative = value < 0;
  std::size_t chosen = 0;
  // An empty second section falls back to the first, where Render adds the minus sign.
  if (negative && sections.size() >= 2 && !sections[1].empty()) chosen = 1;
  NumberSection section = ParseSection(sections[chosen]);
  DecimalDigits rounded = Rounded(std::fabs(value), section);
  // Zero is judged after rounding: under "0.00;(0.00);-", the value -0.004 uses the third section.
  // It is then rounded again, since that section may have other decimals.
  if (rounded.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
    chosen = 2;
    section = ParseSection(sections[2]);
    rounded = Rounded(std::fabs(value), section);
  }
  // The second section shows the sign in its own way, and a value rounded to zero gets none:
  // -0.001 under "0.00" is "0,00".
  return Render(section, rounded, negative && chosen == 0 && !rounded.IsZero());
}

std::string FormatDateTime(std::string_view mask, TDateTime value) {
  int year, month, day, hour, minute, second, msec;
  DecodeDateTime(value, year, month, day, hour, minute, second, msec);
  std::string out;
  bool lastWasHour = false;
  for (std::size_t i = 0; i < mask.size();) {
    const char c = mask[i];
    const char token = Upper(c);
    if (c == '"' || c == '\'') {
      // An unclosed quote takes the rest of the mask as literal text.
      const std::size_t end = mask.find(c, i + 1);
      out.append(mask.substr(i + 1, (end == std::string_view::npos ? mask.size() : end) - i - 1));
      i = end == std::string_view::npos ? mask.size() : end + 1;
      // Leaves lastWasHour as it was, so the "mm" in hh"h"mm still means minutes.
      continue;
    }
    std::size_t count = 1;
    // Only these letters form runs; any other character is handled one at a time.
    if (std::string_view("DMYHNSZT").find(token) != std::string_view::npos)
      while (i + count < mask.size() && Upper(mask[i + count]) == token) ++count;
    i += count;
    switch (token) {
      case 'C': out += DateTimeToStr(value); break;
      case 'D':
        if (count <= 2)
          out += Pad(day, static_cast<int>(count));
        else if (count == 3)
          out += kShortDays[DayOfWeek(value) - 1];
        else if (count == 4)
          out += kLongDays[DayOfWeek(value) - 1];
        else if (count == 5)
          out += DateToStr(value);
        else
          out += std::to_string(day) + " de " + kLongMonths[month - 1] + " de " + Pad(year, 4);
        break;
      case 'M':
        // "hh:mm" gives minutes and "dd/mm" the month. Three or more letters name the month even
        // after an hour.
        if (lastWasHour && count <= 2)
          out += Pad(minute, static_cast<int>(count));
        else if (count <= 2)
          out += Pad(month, static_cast<int>(count));
        else if (count == 3)
          out += kShortMonths[month - 1];
        else
          out += kLongMonths[month - 1];
        break;
      case 'Y': out += count <= 2 ? Pad(year % 100, 2) : Pad(year, 4); break;
      case 'H': out += Pad(hour, count >= 2 ? 2 : 1); break;
      case 'N': out += Pad(minute, count >= 2 ? 2 : 1); break;
      case 'S': out += Pad(second, count >= 2 ? 2 : 1); break;
      // Fewer than three letters write the number unpadded: 7 ms is "7" under "z" and "007" under
      // "zzz".
      case 'Z': out += Pad(msec, count >= 3 ? 3 : 1); break;
      case 'T': out += count >= 2 ? TimeToStr(value) : Pad(hour, 2) + ":" + Pad(minute, 2); break;
      default: out += c; break;
    }
    // "m" right after "h" (separators between them allowed) means minutes.
    if (token == 'H')
      lastWasHour = true;
    else if (token != ':' && token != ' ')
      lastWasHour = false;
  }
  return out;
}

// The mask holds a body, a save flag and a blank character, separated by semicolons. "000.000;0;_"
// turns "123456" into "123.456" and "1234" into "123.4__". Text beyond the last place is dropped.
std::string FormatMaskText(std::string_view editMask, std::string_view text) {
  // The body ends at the first ";" that no "\\" escapes.
  std::size_t fim = 0;
  while (fim < editMask.size() && editMask[fim] != ';') fim += editMask[fim] == '\\' ? 2 : 1;
  // A backslash at the very end moves fim past the mask, hence the min.
  const std::string_view corpo = editMask.substr(0, std::min(fim, editMask.size()));
  std::string_view resto = fim < editMask.size() ? editMask.substr(fim + 1) : std::string_view{};
  const std::size_t pontoVirgula = resto.find(';');
  const std::string_view salva = resto.substr(0, pontoVirgula);
  // A missing third field means "_", while one that is present but empty yields a space below.
  const std::string_view branco =
      pontoVirgula == std::string_view::npos ? std::string_view{"_"} : resto.substr(pontoVirgula + 1, 1);
  // Only the flag "0" applies the body; with another flag, or none, the text comes back unchanged.
  if (salva != "0") return std::string(text);

  std::string resultado;
  std::size_t pos = 0;
  enum { kMantem, kMaiuscula, kMinuscula } caixa = kMantem;
  for (std::size_t i = 0; i < corpo.size(); ++i) {
    const char c = corpo[i];
    if (c == '!') continue;
    if (c == '>' || c == '<') {
      // "<>" must be tested before a lone "<", or it would switch to lower case and then to upper.
      if (c == '<' && i + 1 < corpo.size() && corpo[i + 1] == '>') {
        caixa = kMantem;
        ++i;
      } else {
        caixa = c == '>' ? kMaiuscula : kMinuscula;
      }
      continue;
    }
    if (c == '\\' && i + 1 < corpo.size()) {
      resultado += corpo[++i];
      continue;
    }
    // These characters mark a place. The kind is not checked against the text, so a letter can
    // land in a "0" place.
    if (std::string_view("09#LlAaCc").find(c) == std::string_view::npos) {
      resultado += c;
      continue;
    }
    // Once the text runs out, the remaining places get the blank while literals are still written.
    if (pos >= text.size()) {
      resultado += branco.empty() ? std::string_view{" "} : branco;
      continue;
    }
    // Takes a whole UTF-8 character, so an accented letter fills one place and is not cut in two.
    const std::string_view caractere = NextUtf8(text, pos).bytes;
    resultado += caixa == kMaiuscula   ? UpperCase(std::string(caractere))
                 : caixa == kMinuscula ? LowerCase(std::string(caractere))
                                       : std::string(caractere);
  }
  return resultado;
}
