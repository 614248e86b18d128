/*
 * Turns text into SHA-1 digests, hexadecimal and a 6-bit encoding. Input is read as UTF-8,
 * character by character.
 */
#include "core/digests.h"

#include "platform/base/utf8.h"

#include "platform/os/crypto.h"

namespace {

std::string Utf16LE(const std::string& texto) {
  std::string out;
  const auto unit = [&out](char32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
  };
  ForEachUtf8(texto, [&](TUtf8Char c) {
    if (c.code < 0x10000) {
      unit(c.code);
    } else {
      // Characters above U+FFFF take two units: U+1F600 becomes D83D, DE00.
      unit(0xD800 + ((c.code - 0x10000) >> 10));
      unit(0xDC00 + ((c.code - 0x10000) & 0x3FF));
    }
  });
  return out;
}

// The digits come first here, so standard Base64 decoders do not read this encoding.
constexpr char Alfabeto6Bits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

}  // namespace

void CalculaSHA1Texto(const std::string& Texto, TDigestSHA1& Digest) {
  // Only half of the UTF-16 storage is digested: as many bytes as the text has units.
  const std::string storage = Utf16LE(Texto);
  // "abcd" digests the four bytes 'a', 0, 'b', 0.
  Digest = os::Sha1(std::string_view(storage).substr(0, storage.size() / 2));
}

std::string DigestSHA1Hex(const TDigestSHA1& Digest) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string result;
  for (const std::uint8_t b : Digest) {
    result += hex[b >> 4];
    result += hex[b & 0x0F];
  }
  return result;
}

std::string Codifica6Bits(const std::string& Texto) {
  std::string result;
  unsigned buffer = 0;
  int bits = 0;
  ForEachUtf8(Texto, [&](TUtf8Char c) {
    // Only the low 8 bits of each character code are kept.
    buffer = (buffer << 8) | (c.code & 0xFF);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      result += Alfabeto6Bits[(buffer >> bits) & 0x3F];
    }
    // Drops the bits already written; at most 4 wait for the next character.
    buffer &= (1u << bits) - 1;
  });
  // "A" is 01000001: 010000 gives 'G', the remaining 01 padded to 010000 gives 'G' again.
  if (bits > 0) result += Alfabeto6Bits[(buffer << (6 - bits)) & 0x3F];
  return result;
}
