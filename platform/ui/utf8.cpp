/*
 * Encodes, removes and decodes characters of one to four UTF-8 bytes, relying on continuation
 * bytes having the form 10xxxxxx.
 */
#include "platform/ui/utf8.h"

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    // "ç" (U+00E7) becomes C3 A7: 0xE7 >> 6 is 3, and its low six bits are 0x27.
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void RemoveLastUtf8(std::string& text) {
  while (!text.empty()) {
    auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    // Continuation bytes go until the lead or ASCII byte has gone too, so "ç" loses both its
    // bytes.
    if ((byte & 0xC0) != 0x80) return;
  }
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  for (std::size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    // The shift leaves five, four or three payload bits of the lead byte for one, two or three
    // bytes to follow.
    char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
    ++i;
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    result += c;
  }
  return result;
}
