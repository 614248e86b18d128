#pragma once
// The SHA-1 digest of a text and the text encodings built on it.
#include <array>
#include <cstdint>
#include <string>

using TDigestSHA1 = std::array<std::uint8_t, 20>;

// SHA-1 of the first N bytes of Texto written as UTF-16LE, N being the number of UTF-16
// units of Texto: for plain ASCII text, its first half, each character as its low byte
// followed by a zero byte. An empty text digests nothing.
void CalculaSHA1Texto(const std::string& Texto, TDigestSHA1& Digest);

// The 20 bytes as 40 lower-case hexadecimal digits.
std::string DigestSHA1Hex(const TDigestSHA1& Digest);

// The character codes taken 8 bits each, most significant bit first, regrouped into 6-bit
// groups written with the alphabet "0-9A-Za-z+/"; the last group padded with zero bits,
// no filler characters.
std::string Codifica6Bits(const std::string& Texto);
