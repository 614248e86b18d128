#pragma once
// UTF-8 text one character at a time: walking it, appending to it, typing into it.
// A byte that does not start a well-formed sequence is read as the Latin-1 character of the
// same code, so no input makes a walk fail.
#include <string>
#include <string_view>

struct TUtf8Char {
  char32_t code;
  std::string_view bytes;  // the character as it stands in the text
};

// Reads the character at `pos` and advances `pos` past it.
TUtf8Char NextUtf8(std::string_view text, std::size_t& pos);

// Calls `visit(TUtf8Char)` for each character of `text`, in order.
template <typename Visit>
void ForEachUtf8(std::string_view text, Visit visit) {
  std::size_t pos = 0;
  while (pos < text.size()) visit(NextUtf8(text, pos));
}

// True when every byte of `text` belongs to a well-formed sequence (no stray continuation,
// over-long form, surrogate or code past U+10FFFF).
bool IsWellFormedUtf8(std::string_view text);

void AppendUtf8(std::string& text, char32_t code);
// Removes the last character (not the last byte), as Backspace does.
void RemoveLastUtf8(std::string& text);
// The characters of a text, as they would be typed one by one.
std::u32string DecodeUtf8(std::string_view text);
