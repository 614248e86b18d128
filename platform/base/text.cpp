/*
 * Turns character positions into byte offsets, ignores case in comparison, hashing and
 * replacement, and converts numbers to and from comma-decimal text. ByteOffset leads from a
 * character index into the bytes and CharCount leads back, so Copy, Pos and what calls them work
 * on whole characters. UpperCase is the reference for ignoring case: SameText, CompareText,
 * TextHash and StringReplace with rfIgnoreCase rest on it and on its keeping byte lengths, so a
 * change to the case tables reaches all four. The TryStrTo functions do the parsing; the throwing
 * and fallback versions wrap them. No state is kept between calls.
 */
#include "platform/base/text.h"

#include "platform/base/decimal.h"
#include "platform/base/exceptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for stray bytes).
int SequenceLength(unsigned char lead) {
  // ASCII and stray continuation bytes both count as one, so a walk moves forward on whatever byte
  // it meets. The bytes after a lead are not checked here.
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Byte offset of the character with 0-based index `chars` (text.size() when past the end).
std::size_t ByteOffset(std::string_view text, int chars) {
  std::size_t pos = 0;
  // For "Ação" and chars = 2 the walk goes 0, 1, 3: "A" takes one byte and "ç" two.
  for (int i = 0; i < chars && pos < text.size(); ++i) pos += SequenceLength(static_cast<unsigned char>(text[pos]));
  // A sequence cut short at the end of the text can carry pos past the end; without the clamp the
  // substr calls in Copy would throw.
  return pos < text.size() ? pos : text.size();
}

int CharCount(std::string_view text, std::size_t bytes) {
  int count = 0;
  // Counts the bytes that are not continuation bytes, which in well-formed text gives the same
  // characters as ByteOffset's steps.
  for (std::size_t i = 0; i < bytes && i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
  return count;
}

// Case pairs of two-byte characters, all within U+00C0..U+017E so lengths never change.
char32_t ToUpper(char32_t c) {
  // U+00F7 is the division sign, which has no case, as is U+00D7 in ToLower. "ç" U+00E7 becomes
  // U+00C7.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  // The capital of U+00FF lies outside its own block, so the fixed distance of 0x20 does not
  // apply.
  if (c == 0xFF) return 0x178;
  // In these runs the capital is even and the small letter follows it, so clearing the low bit
  // gives the capital: 0x101 becomes 0x100. The gaps hold characters that have no two-byte partner
  // next to them.
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~1u;
  // Here the parity is the other way round, capitals being odd: 0x17E becomes 0x17D.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
  return c;
}

char32_t ToLower(char32_t c) {
  // Stops at 0xDE because U+00DF is itself a small letter, and its usual capital form is two
  // letters.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1u;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
  return c;
}

// Works in place on a copy, so the result has the length of the input. Sequences of three or four
// bytes and malformed bytes fall through both branches unchanged.
template <typename Map>
std::string MapCase(std::string_view text, char (*ascii)(char), Map map) {
  std::string result(text);
  for (std::size_t i = 0; i < result.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(result[i]);
    if (b0 < 0x80) {
      result[i] = ascii(result[i]);
    } else if ((b0 & 0xE0) == 0xC0 && i + 1 < result.size() &&
               (static_cast<unsigned char>(result[i + 1]) & 0xC0) == 0x80) {
      // "ç" is C3 A7: (3 << 6) | 0x27 gives 0xE7. Mapped to 0xC7 it is written back as C3 87.
      const char32_t c = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(result[i + 1]) & 0x3Fu);
      const char32_t m = map(c);
      // Holds just for mapped codes below 0x800; a map that returned a larger code would need more
      // bytes than the two at hand.
      result[i] = static_cast<char>(0xC0 | (m >> 6));
      result[i + 1] = static_cast<char>(0x80 | (m & 0x3F));
      // Steps over the continuation byte, which is already written.
      ++i;
    }
  }
  return result;
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Without the unsigned cast, bytes from 0x80 up are negative where char is signed, and trimming
// would eat accented letters.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

[[noreturn]] void NotANumber(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' não é um valor numérico válido");
}

}  // namespace

std::string UpperCase(std::string_view text) { return MapCase(text, AsciiUpper, ToUpper); }
std::string LowerCase(std::string_view text) { return MapCase(text, AsciiLower, ToLower); }

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
// Clearing 0x20 also merges some non-letters, such as "[" and "{". They merely share a hash;
// SameText still tells them apart.
constexpr std::uint64_t kCaseBits = 0xDFDFDFDFDFDFDFDFull;  // ASCII letters of either case alike

std::uint64_t Word(const char* p, std::size_t n) {  // up to 8 bytes, zero-padded
  std::uint64_t w = 0;
  // memcpy reads from an unaligned address without undefined behaviour. n must not exceed 8, and
  // the value depends on the machine's byte order.
  std::memcpy(&w, p, n);
  return w;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t w) {
  h = (h ^ w) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

}  // namespace

// The ASCII start of both texts is compared in place, eight bytes at a time; from the first
// non-ASCII byte of either on (a character boundary in both, since what precedes is ASCII)
// the rest is upper-cased and compared as UpperCase would. Names of fields and parameters are
// ASCII, so their lookups never allocate.
bool SameText(std::string_view a, std::string_view b) {
  // Case mapping keeps the byte length, so texts of different sizes cannot be equal.
  if (a.size() != b.size()) return false;
  std::size_t i = 0;
  for (; i + 8 <= a.size(); i += 8) {
    const std::uint64_t wa = Word(a.data() + i, 8), wb = Word(b.data() + i, 8);
    // i stays at the start of this block, and the byte loop below finds the exact place of the
    // first non-ASCII byte.
    if ((wa | wb) & kHighBits) break;
    if (wa == wb) continue;
    // Words that differ may still differ in case alone, so the eight bytes are checked one by one.
    for (std::size_t k = i; k < i + 8; ++k)
      if (AsciiUpper(a[k]) != AsciiUpper(b[k])) return false;
  }
  for (; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if ((ca | cb) >= 0x80) return UpperCase(a.substr(i)) == UpperCase(b.substr(i));
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

// Orders by upper-cased bytes, not by a language's collation: "é" sorts after "z", since its bytes
// are above ASCII. When one text is the start of the other, the shorter comes first.
int CompareText(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if ((ca | cb) >= 0x80) return UpperCase(a.substr(i)).compare(UpperCase(b.substr(i)));
    const auto ua = static_cast<unsigned char>(AsciiUpper(a[i])), ub = static_cast<unsigned char>(AsciiUpper(b[i]));
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Eight bytes at a time with the case bit of every byte cleared, so texts SameText calls
// equal hash alike: ASCII ones differ only in that bit; a text with a non-ASCII byte (so is
// the other, upper-casing keeps each byte's range) is hashed as its UpperCase form.
std::size_t TextHash(std::string_view text) {
  // The size goes into the seed because Word pads with zeros; otherwise "a" and "a" followed by a
  // zero byte would hash alike.
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
  for (std::size_t i = 0; i < text.size(); i += 8) {
    const std::uint64_t w = Word(text.data() + i, std::min<std::size_t>(8, text.size() - i));
    if (w & kHighBits) {
      // Starts again over the whole text and drops h, so the result does not depend on where the
      // first non-ASCII byte stood.
      const std::string upper = UpperCase(text);
      std::uint64_t u = 0x9E3779B97F4A7C15ull ^ upper.size();
      for (std::size_t k = 0; k < upper.size(); k += 8)
        u = Mix(u, Word(upper.data() + k, std::min<std::size_t>(8, upper.size() - k)) & kCaseBits);
      return static_cast<std::size_t>(u);
    }
    h = Mix(h, w & kCaseBits);
  }
  return static_cast<std::size_t>(h);
}

std::string Trim(std::string_view text) {
  // One copy: a trimmed answer of tens of megabytes costs its own size once.
  std::size_t b = 0, e = text.size();
  while (e > 0 && IsBlank(text[e - 1])) --e;
  while (b < e && IsBlank(text[b])) ++b;
  return std::string(text.substr(b, e - b));
}

std::string TrimLeft(std::string_view text) {
  std::size_t b = 0;
  while (b < text.size() && IsBlank(text[b])) ++b;
  return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text) {
  std::size_t e = text.size();
  while (e > 0 && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(0, e));
}

int Length(std::string_view text) { return CharCount(text, text.size()); }

std::string Copy(std::string_view text, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0) return {};
  const std::size_t begin = ByteOffset(text, index - 1);
  // The end is measured from begin, so index and count are never added and a huge count cannot
  // overflow. Copy("Ação", 2, 2) has begin 1 and end 5, giving "çã".
  const std::size_t end = begin + ByteOffset(text.substr(begin), count);
  return std::string(text.substr(begin, end - begin));
}

int Pos(std::string_view sub, std::string_view text, int offset) {
  if (sub.empty() || offset < 1) return 0;
  const std::size_t start = ByteOffset(text, offset - 1);
  // The search runs on bytes and minds case; the hit is then turned back into a character
  // position. For "o" in "Ação", found is 5, three characters precede it, and the result is 4.
  const std::size_t found = text.find(sub, start);
  return found == std::string_view::npos ? 0 : CharCount(text, found) + 1;
}

std::string LeftStr(std::string_view text, int count) { return Copy(text, 1, count); }

std::string RightStr(std::string_view text, int count) {
  const int length = Length(text);
  if (count >= length) return std::string(text);
  // For "Ação" and 2 this is Copy(text, 3, 2), "ão". A count of zero gives "" through Copy.
  return Copy(text, length - count + 1, count);
}

std::string StringOfChar(char c, int count) {
  return count > 0 ? std::string(static_cast<std::size_t>(count), c) : std::string();
}

std::string StringReplace(std::string_view text, std::string_view from, std::string_view to, ReplaceFlags flags) {
  // An empty needle matches without moving pos, so replacing all would loop forever.
  if (from.empty()) return std::string(text);
  const bool ignoreCase = flags & rfIgnoreCase;
  // Case mapping keeps byte lengths, so offsets found in the mapped text apply to the original.
  const std::string haystack = ignoreCase ? UpperCase(text) : std::string(text);
  const std::string needle = ignoreCase ? UpperCase(from) : std::string(from);
  std::string result;
  std::size_t pos = 0;
  while (true) {
    const std::size_t found = haystack.find(needle, pos);
    if (found == std::string::npos) break;
    // The kept stretches come from the original text, so they retain their case even when the
    // search ignored it.
    result.append(text.substr(pos, found - pos)).append(to);
    // The search goes on behind the match in haystack and never sees inserted text, which is why
    // replacing "'" by "''" ends.
    pos = found + needle.size();
    if (!(flags & rfReplaceAll)) break;
  }
  result.append(text.substr(pos));
  return result;
}

std::string QuotedStr(std::string_view text) { return "'" + StringReplace(text, "'", "''", rfReplaceAll) + "'"; }

std::string Abbreviated(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  constexpr std::string_view kMark = " [...]";
  // With maxBytes 10 the mark takes 6 and the text keeps at most 4 bytes. With maxBytes 4 the cut
  // is 0 and the mark itself is shortened to " [..".
  std::size_t cut = maxBytes > kMark.size() ? maxBytes - kMark.size() : 0;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return std::string(text.substr(0, cut)) + std::string(kMark.substr(0, maxBytes - cut));
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

bool TryStrToInt(std::string_view text, std::int64_t& result) {
  std::string t = Trim(text);
  std::size_t start = (!t.empty() && t[0] == '+') ? 1 : 0;
  // from_chars takes no leading "+", so it is skipped above; "+-5" has to be refused here or it
  // would read as -5.
  if (start == 1 && t.size() > 1 && t[1] == '-') return false;
  const char* first = t.data() + start;
  const char* last = t.data() + t.size();
  if (first == last) return false;
  const auto [end, error] = std::from_chars(first, last, result);
  // Digits followed by anything else fail. For "12a" result has already received 12, so read it
  // only after a true return.
  return error == std::errc() && end == last;
}

std::int64_t StrToInt(std::string_view text) {
  std::int64_t result;
  if (!TryStrToInt(text, result)) NotANumber(text);
  return result;
}

std::int64_t StrToIntDef(std::string_view text, std::int64_t fallback) {
  std::int64_t result;
  return TryStrToInt(text, result) ? result : fallback;
}

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  const DecimalDigits number = ToDecimalDigits(value);
  // Tested before the sign is written, so a zero never shows a minus.
  if (number.IsZero()) return "0";
  std::string result = number.negative ? "-" : "";
  const int digitCount = static_cast<int>(number.digits.size());
  // exponent says where the decimal point falls in digits: "15" with 1 is 1,5 and with -6 is
  // 1,5E-7, hence the exponent - 1 below.
  if (number.exponent > 15 || number.exponent < -4) {  // scientific: 1,5E-7, 1E20
    result += number.digits[0];
    if (digitCount > 1) result += "," + number.digits.substr(1);
    return result + "E" + std::to_string(number.exponent - 1);
  }
  if (number.exponent <= 0) {
    // Digits "15" with exponent -2 give "0,0015".
    return result + "0," + std::string(static_cast<std::size_t>(-number.exponent), '0') + number.digits;
  }
  // Digits "15" with exponent 4 need two zeros: "1500".
  if (digitCount <= number.exponent)
    return result + number.digits + std::string(static_cast<std::size_t>(number.exponent - digitCount), '0');
  // Digits "12345" with exponent 3 give "123,45".
  return result + number.digits.substr(0, number.exponent) + "," + number.digits.substr(number.exponent);
}

bool TryStrToFloat(std::string_view text, double& result) {
  const std::string t = Trim(text);
  // Validate the shape first: [sign] digits [, digits] [E [sign] digits]
  std::string normalized;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) normalized += t[i++];
  std::size_t mantissaDigits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') normalized += t[i++], ++mantissaDigits;
  if (i < t.size() && t[i] == ',') {
    normalized += '.';
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') normalized += t[i++], ++mantissaDigits;
  }
  // Digits may stand on either side of the comma, so ",5" and "5," pass while "," alone does not.
  if (mantissaDigits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    normalized += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) normalized += t[i++];
    std::size_t exponentDigits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') normalized += t[i++], ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  // Whatever is left over fails the text, including a ".": "1.5" stops at the point.
  if (i != t.size()) return false;
  double parsed = 0;
  if (!TryReadDecimalPoint(normalized, parsed)) return false;  // out of range ("1E999")
  // Written on success alone, so a failed call leaves the caller's value as it was.
  result = parsed;
  return true;
}

double StrToFloat(std::string_view text) {
  double result;
  if (!TryStrToFloat(text, result)) NotANumber(text);
  return result;
}

double StrToFloatDef(std::string_view text, double fallback) {
  double result;
  return TryStrToFloat(text, result) ? result : fallback;
}
