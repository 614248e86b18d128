#pragma once
// Digests, random bytes and authenticated sealing, in place of the system's crypto services.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace os {

using TSha1 = std::array<std::uint8_t, 20>;
using TSha256 = std::array<std::uint8_t, 32>;

TSha1 Sha1(std::string_view bytes);
TSha256 Sha256(std::string_view bytes);
// Bytes from the system's secure random source; raises EOSError when it fails.
std::string RandomBytes(std::size_t count);

// AES-256-GCM: a random 12-byte nonce, the cipher text, then the 16-byte tag.
std::string SealAes256Gcm(const TSha256& key, std::string_view plain);
// The plain text, or nothing when the key is wrong or the sealed bytes were altered.
std::optional<std::string> OpenAes256Gcm(const TSha256& key, std::string_view sealed);

}  // namespace os
