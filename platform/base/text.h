#pragma once
// UTF-8 text routines of the business code. Positions and lengths count characters (code
// points), 1-based as the screens' code counts them, so Copy never splits an accented letter.
// Numbers are written and read with "," as decimal separator.
#include <cstdint>
#include <string>
#include <string_view>

// Accent-aware case mapping over ASCII, Latin-1 and Latin Extended-A (á -> Á, ç -> Ç).
// The mapping keeps the byte length, so byte offsets of the upper- and lower-case forms agree.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);  // <0, 0, >0, ignoring case
// Hash of a text ignoring case (equal for texts SameText calls equal), and the functors of a
// case-insensitive name index: std::unordered_map<std::string, V, TextKeyHash, TextKeyEqual>
// looked up by string_view without building a string.
std::size_t TextHash(std::string_view text);
struct TextKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return TextHash(text); }
};
struct TextKeyEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};

// Removes blanks and control characters (anything up to ' ').
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

int Length(std::string_view text);  // characters
// Copy(text, index, count): `count` characters from the 1-based `index` (index < 1 reads
// from the start; past the end gives "").
std::string Copy(std::string_view text, int index, int count);
// 1-based character position of the first `sub` in `text` at or after `offset`; 0 if none.
int Pos(std::string_view sub, std::string_view text, int offset = 1);
std::string LeftStr(std::string_view text, int count);
std::string RightStr(std::string_view text, int count);
std::string StringOfChar(char c, int count);

enum ReplaceFlags : unsigned { rfReplaceFirst = 0, rfReplaceAll = 1, rfIgnoreCase = 2 };
constexpr ReplaceFlags operator|(ReplaceFlags a, ReplaceFlags b) {
  return static_cast<ReplaceFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
std::string StringReplace(std::string_view text, std::string_view from, std::string_view to,
                          ReplaceFlags flags = rfReplaceAll);

std::string QuotedStr(std::string_view text);  // 'text' with inner quotes doubled

// The text itself when it has at most `maxBytes` bytes; else its start, cut between two
// characters, followed by " [...]", the whole at most `maxBytes` bytes (error texts that
// carry what a peer sent stay readable whatever it sent).
std::string Abbreviated(std::string_view text, std::size_t maxBytes);

// Numbers. Invalid text raises EConvertError "'<text>' não é um valor numérico válido".
std::string IntToStr(std::int64_t value);
std::int64_t StrToInt(std::string_view text);
std::int64_t StrToIntDef(std::string_view text, std::int64_t fallback);
bool TryStrToInt(std::string_view text, std::int64_t& result);

// Up to 15 significant digits, "," decimal, no grouping: 1.5 -> "1,5", 1e20 -> "1E20".
std::string FloatToStr(double value);
// Accepts blanks around, a sign, "," as decimal separator and an exponent ("1,5E3").
double StrToFloat(std::string_view text);
double StrToFloatDef(std::string_view text, double fallback);
bool TryStrToFloat(std::string_view text, double& result);
