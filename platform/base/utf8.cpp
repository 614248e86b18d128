/*
 * Decodes, checks and builds UTF-8. NextUtf8 holds all the decoding rules; IsWellFormedUtf8 calls
 * it directly and DecodeUtf8 through ForEachUtf8, so they agree on what a character is. AppendUtf8
 * and RemoveLastUtf8 edit the end of a string without decoding it.
 */
#include "platform/base/utf8.h"

TUtf8Char NextUtf8(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  // pos must be below text.size(); the loops that call this test it first.
  const auto lead = static_cast<unsigned char>(text[pos++]);
  int extra = 0;
  char32_t code = lead;
  // C0 and C1 could start over-long forms alone, so they keep extra = 0 and the over-long test
  // below needs no two-byte case.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, code = lead & 0x07;
  }
  if (extra == 0 || pos + extra > text.size()) return {lead, text.substr(start, 1)};
  for (int i = 0; i < extra; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + i]);
    if ((b & 0xC0) != 0x80) {
      // Just the lead is consumed, so the bytes after it are read afresh as characters of their
      // own.
      pos = start + 1;
      return {lead, text.substr(start, 1)};
    }
    code = (code << 6) | (b & 0x3F);
  }
  // Over-long forms, surrogates and codes past U+10FFFF are not well formed either.
  const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
  if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
    pos = start + 1;
    return {lead, text.substr(start, 1)};
  }
  pos += extra;
  return {code, text.substr(start, pos - start)};
}

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const TUtf8Char c = NextUtf8(text, pos);
    // A well-formed character from U+0080 up has at least two bytes, so a single byte with such a
    // code is the fallback.
    if (c.bytes.size() == 1 && c.code >= 0x80) return false;  // read as Latin-1: not well formed
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

void RemoveLastUtf8(std::string& text) {
  while (!text.empty()) {
    auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    // Continuation bytes go until a byte of another kind has gone too: for "ç", A7 and then C3.
    if ((byte & 0xC0) != 0x80) return;
  }
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  ForEachUtf8(text, [&result](TUtf8Char c) { result += c.code; });
  return result;
}
