#include "core/sealing.h"

#include "platform/base/exceptions.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <optional>

// AES-256-GCM: a random 12-byte nonce, then the cipher text, then the 16-byte tag, all as
// upper-case hexadecimal. The AES key is the SHA-256 of the caller's key followed by the
// module's key. The tag makes a wrong key or an altered text fail instead of giving garbage.

namespace {

constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;
using Bytes = std::basic_string<unsigned char>;

std::optional<std::string>& ChaveModulo() {
  static std::optional<std::string> chave;
  return chave;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NovoContexto() {
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw Exception("Falha ao iniciar a criptografia.");
  return ctx;
}

std::array<unsigned char, SHA256_DIGEST_LENGTH> ChaveAes(const std::string& chave) {
  const std::string material = chave + *ChaveModulo();
  std::array<unsigned char, SHA256_DIGEST_LENGTH> key{};
  SHA256(reinterpret_cast<const unsigned char*>(material.data()), material.size(), key.data());
  return key;
}

std::string Hex(const Bytes& bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char b : bytes) (out += digits[b >> 4]) += digits[b & 0x0F];
  return out;
}

std::optional<Bytes> FromHex(const std::string& text) {
  if (text.size() % 2 != 0) return std::nullopt;
  const auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  Bytes out;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<unsigned char>(hi << 4 | lo);
  }
  return out;
}

std::string Sela(const std::string& texto, const std::string& chave) {
  const auto key = ChaveAes(chave);
  Bytes out(NonceSize + texto.size() + TagSize, 0);
  if (RAND_bytes(out.data(), NonceSize) != 1) throw Exception("Falha ao iniciar a criptografia.");
  const CipherContext ctx = NovoContexto();
  int len = 0;
  const bool ok =
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) == 1 &&
      EVP_EncryptUpdate(ctx.get(), out.data() + NonceSize, &len,
                        reinterpret_cast<const unsigned char*>(texto.data()),
                        static_cast<int>(texto.size())) == 1 &&
      EVP_EncryptFinal_ex(ctx.get(), out.data() + NonceSize + len, &len) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize,
                          out.data() + NonceSize + texto.size()) == 1;
  if (!ok) throw Exception("Falha ao criptografar o texto.");
  return Hex(out);
}

std::string Abre(const std::string& texto, const std::string& chave) {
  const auto key = ChaveAes(chave);
  const std::optional<Bytes> in = FromHex(texto);
  if (!in || in->size() < NonceSize + TagSize) throw Exception("Texto criptografado inválido.");
  const std::size_t size = in->size() - NonceSize - TagSize;
  Bytes plain(size, 0);
  Bytes tag = in->substr(NonceSize + size);
  const CipherContext ctx = NovoContexto();
  int len = 0;
  const bool ok =
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), in->data()) == 1 &&
      EVP_DecryptUpdate(ctx.get(), plain.data(), &len, in->data() + NonceSize,
                        static_cast<int>(size)) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), plain.data() + len, &len) == 1;
  if (!ok) throw Exception("Texto criptografado inválido.");
  return std::string(plain.begin(), plain.end());
}

}  // namespace

void DefineChaveCriptografia(std::string Chave) { ChaveModulo() = std::move(Chave); }

bool ChaveCriptografiaDefinida() { return ChaveModulo() && !ChaveModulo()->empty(); }

std::string CriptografaTexto(char Modo, const std::string& Texto, const std::string& Chave) {
  if (Modo != 'E' && Modo != 'D')
    throw Exception(std::string("Modo de criptografia inválido: ") + Modo);
  if (!ChaveCriptografiaDefinida())
    throw Exception("Chave de criptografia do módulo não configurada.");
  if (Texto.empty()) return {};
  return Modo == 'E' ? Sela(Texto, Chave) : Abre(Texto, Chave);
}
