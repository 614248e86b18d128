#include "core/sealing.h"

#include "platform/base/exceptions.h"
#include "platform/os/crypto.h"

#include <optional>

// AES-256-GCM (a random nonce, the cipher text and the tag) written as upper-case
// hexadecimal. The AES key is the SHA-256 of the caller's key followed by the module's key.
// The tag makes a wrong key or an altered text fail instead of giving garbage.

namespace {

std::optional<std::string>& ChaveModulo() {
  static std::optional<std::string> chave;
  return chave;
}

os::TSha256 ChaveAes(const std::string& chave) { return os::Sha256(chave + *ChaveModulo()); }

std::string Hex(std::string_view bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    (out += digits[b >> 4]) += digits[b & 0x0F];
  }
  return out;
}

std::optional<std::string> FromHex(const std::string& text) {
  if (text.size() % 2 != 0) return std::nullopt;
  const auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi << 4 | lo);
  }
  return out;
}

std::string Sela(const std::string& texto, const std::string& chave) {
  return Hex(os::SealAes256Gcm(ChaveAes(chave), texto));
}

std::string Abre(const std::string& texto, const std::string& chave) {
  const std::optional<std::string> selado = FromHex(texto);
  std::optional<std::string> aberto = selado ? os::OpenAes256Gcm(ChaveAes(chave), *selado) : std::nullopt;
  if (!aberto) throw Exception("Texto criptografado inválido.");
  return *aberto;
}

}  // namespace

void DefineChaveCriptografia(std::string Chave) { ChaveModulo() = std::move(Chave); }

bool ChaveCriptografiaDefinida() { return ChaveModulo() && !ChaveModulo()->empty(); }

std::string CriptografaTexto(char Modo, const std::string& Texto, const std::string& Chave) {
  if (Modo != 'E' && Modo != 'D') throw Exception(std::string("Modo de criptografia inválido: ") + Modo);
  if (!ChaveCriptografiaDefinida()) throw Exception("Chave de criptografia do módulo não configurada.");
  if (Texto.empty()) return {};
  return Modo == 'E' ? Sela(Texto, Chave) : Abre(Texto, Chave);
}
