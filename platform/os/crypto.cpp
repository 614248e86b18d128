#include "platform/os/crypto.h"

#include "platform/os/errors.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

namespace os {
namespace {

constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw EOSError("Falha ao iniciar a criptografia.");
  return ctx;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

TSha1 Sha1(std::string_view bytes) {
  TSha1 digest{};
  SHA1(Bytes(bytes), bytes.size(), digest.data());
  return digest;
}

TSha256 Sha256(std::string_view bytes) {
  TSha256 digest{};
  SHA256(Bytes(bytes), bytes.size(), digest.data());
  return digest;
}

std::string RandomBytes(std::size_t count) {
  std::string out(count, '\0');
  if (count > 0 && RAND_bytes(Bytes(out), static_cast<int>(count)) != 1)
    throw EOSError("Falha ao iniciar a criptografia.");
  return out;
}

std::string SealAes256Gcm(const TSha256& key, std::string_view plain) {
  std::string out = RandomBytes(NonceSize);
  out.resize(NonceSize + plain.size() + TagSize);
  const CipherContext ctx = NewContext();
  unsigned char* data = Bytes(out);
  int len = 0;
  const bool ok =
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), data) == 1 &&
      EVP_EncryptUpdate(ctx.get(), data + NonceSize, &len, Bytes(plain), static_cast<int>(plain.size())) == 1 &&
      EVP_EncryptFinal_ex(ctx.get(), data + NonceSize + len, &len) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, data + NonceSize + plain.size()) == 1;
  if (!ok) throw EOSError("Falha ao criptografar o texto.");
  return out;
}

std::optional<std::string> OpenAes256Gcm(const TSha256& key, std::string_view sealed) {
  if (sealed.size() < NonceSize + TagSize) return std::nullopt;
  const std::size_t size = sealed.size() - NonceSize - TagSize;
  std::string plain(size, '\0');
  std::string tag(sealed.substr(NonceSize + size));
  const CipherContext ctx = NewContext();
  int len = 0;
  const bool ok =
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), Bytes(sealed)) == 1 &&
      EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, Bytes(sealed) + NonceSize, static_cast<int>(size)) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, Bytes(tag)) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + len, &len) == 1;
  if (!ok) return std::nullopt;
  return plain;
}

}  // namespace os
