#include "core/digests.h"

#include <gtest/gtest.h>

namespace {

std::string Sha1Hex(const std::string& texto) {
  TDigestSHA1 digest{};
  CalculaSHA1Texto(texto, digest);
  return DigestSHA1Hex(digest);
}

// Expected values: SHA-1 of the first N bytes of the text in UTF-16LE, N = its UTF-16 length,
// computed outside the program (iconv -t UTF-16LE | head -c N | sha1sum).
TEST(CalculaSHA1Texto, DigestsTheFirstHalfOfTheUtf16Storage) {
  struct Caso {
    std::string texto, hex;
  };
  const Caso casos[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},
      {"ação", "3d92dbe86c8fdedb847ed7af0916fca6a9ef9370"},
      {"NFe52060433009911002506550120000007800267301615", "4e9d3458df4f291d56c3dbc01b2b24248d1a2610"},
      // A character outside the BMP is two UTF-16 units.
      {"a\U0001F600", "5856b298dc650d6f5252999c5038bd13d48cf90f"},
  };
  for (const auto& c : casos) EXPECT_EQ(Sha1Hex(c.texto), c.hex) << c.texto;
}

TEST(DigestSHA1Hex, WritesLowerCaseHighNibbleFirst) {
  TDigestSHA1 digest{};
  for (std::size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<std::uint8_t>(i * 13 + 10);
  EXPECT_EQ(DigestSHA1Hex(digest), "0a1724313e4b5865727f8c99a6b3c0cddae7f401");
}

TEST(Codifica6Bits, RegroupsBitsWithItsOwnAlphabet) {
  struct Caso {
    std::string texto, esperado;
  };
  const Caso casos[] = {
      {"", ""},
      {"a", "OG"},
      {"ab", "OM8"},
      {"abc", "OM9Z"},
      {"\xFF", "/m"},  // a stray byte is its own code
      {"ç", "vm"},     // Latin-1 characters by their code, not their UTF-8 bytes
      {"da39a3ee5e6b4b0d3255bfef95601890afd80709", "P64pEM4pPMKrPJPYD68mP3CoDJLYPcLcEJKsC34uEJ1XPcGuC3SmEG"},
  };
  for (const auto& c : casos) EXPECT_EQ(Codifica6Bits(c.texto), c.esperado) << c.texto;
}

}  // namespace
