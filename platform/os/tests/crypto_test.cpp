// Digests against published test vectors; sealing refuses a wrong key and altered bytes.
#include "platform/os/crypto.h"

#include <gtest/gtest.h>

namespace {

// Writes two lowercase digits per byte, high half first: 0xA9 gives "a9". The first += returns
// `out`, which lets the second append to it.
template <std::size_t N>
std::string Hex(const std::array<std::uint8_t, N>& bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t b : bytes) (out += digits[b >> 4]) += digits[b & 0x0F];
  return out;
}

TEST(Crypto, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(Hex(os::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Hex(os::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, SealedTextOpensOnlyWithItsKeyAndUnaltered) {
  const os::TSha256 key = os::Sha256("chave");
  const std::string sealed = os::SealAes256Gcm(key, "Conta 12345-6");
  EXPECT_NE(sealed, os::SealAes256Gcm(key, "Conta 12345-6"));  // a fresh nonce every time
  EXPECT_EQ(os::OpenAes256Gcm(key, sealed), "Conta 12345-6");
  EXPECT_EQ(os::OpenAes256Gcm(os::Sha256("outra"), sealed), std::nullopt);
  std::string altered = sealed;
  // GCM authenticates what it seals, so a single flipped bit must make opening fail instead of
  // yielding garbled text.
  altered[14] ^= 1;
  EXPECT_EQ(os::OpenAes256Gcm(key, altered), std::nullopt);
  // Five bytes are too short to be sealed text; the answer is nullopt, as for a wrong key.
  EXPECT_EQ(os::OpenAes256Gcm(key, "curto"), std::nullopt);
}

}  // namespace
