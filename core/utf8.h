#pragma once
// Character-by-character walking of UTF-8 text for the routines that replace or re-encode
// single characters. A byte that does not start a well-formed sequence is read as the
// Latin-1 character of the same code, so no input makes these routines fail.
#include <string>
#include <string_view>

namespace core::utf8 {

struct Char {
  char32_t code;
  std::string_view bytes;  // the character as it stands in the text
};

// Calls `visit(Char)` for each character of `text`, in order.
template <typename Visit>
void ForEachChar(std::string_view text, Visit visit);

void Append(std::string& out, char32_t code);

// Reads the character at `pos` and advances `pos` past it.
Char Next(std::string_view text, std::size_t& pos);

template <typename Visit>
void ForEachChar(std::string_view text, Visit visit) {
  std::size_t pos = 0;
  while (pos < text.size()) visit(Next(text, pos));
}

}  // namespace core::utf8
