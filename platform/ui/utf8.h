#pragma once
// Typed characters against UTF-8 texts: what an edit does with a key press.
#include <string>
#include <string_view>

void AppendUtf8(std::string& text, char32_t character);
// Removes the last character (not the last byte), as Backspace does.
void RemoveLastUtf8(std::string& text);
// The characters of a text, as they would be typed one by one.
std::u32string DecodeUtf8(std::string_view text);
