/*
 * Decodes hexadecimal code units into UTF-8 and folds accented Latin text to US-ASCII. Unidade
 * reads four digits through ValorHex, and its -1 is what ends HexToString and what makes
 * ReplaceHexToString copy a byte as it stands. HexToString writes any surrogate as U+FFFD, while
 * ReplaceHexToString first tries to join a pair.
 */
#include "banking/FMXUtils.h"

#include "platform/base/utf8.h"

#include <string_view>

namespace {

int ValorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of four hexadecimal digits at text[pos], or -1.
long Unidade(std::string_view texto, std::size_t pos) {
  if (pos + 4 > texto.size()) return -1;
  long valor = 0;
  for (std::size_t i = pos; i < pos + 4; ++i) {
    const int d = ValorHex(texto[i]);
    if (d < 0) return -1;
    // Each digit moves the earlier ones up by four bits: "00E1" gives 0, 0, 14 and then 14 * 16 +
    // 1 = 225.
    valor = valor * 16 + d;
  }
  return valor;
}

// U+00C0..U+00FF as US-ASCII, by their base letter.
constexpr std::string_view LetrasLatinas = "AAAAAAACEEEEIIIIDNOOOOO?OUUUUY?saaaaaaaceeeeiiiidnooooo?ouuuuy?y";

}  // namespace

std::string TFMXUtils::HexToString(const std::string& H) {
  std::string resultado;
  int caracteres = 0;
  for (std::size_t pos = 0; caracteres < 100; pos += 4, ++caracteres) {
    const long unidade = Unidade(H, pos);
    if (unidade < 0) break;
    const bool substituto = unidade >= 0xD800 && unidade <= 0xDFFF;
    AppendUtf8(resultado, substituto ? U'\uFFFD' : static_cast<char32_t>(unidade));
  }
  return resultado;
}

std::string TFMXUtils::ReplaceHexToString(const std::string& H) {
  std::string resultado;
  resultado.reserve(H.size());
  std::size_t pos = 0;
  while (pos < H.size()) {
    const long unidade = H.compare(pos, 2, "\\u") == 0 ? Unidade(H, pos + 2) : -1;
    if (unidade < 0) {
      resultado += H[pos++];
      continue;
    }
    char32_t codigo = static_cast<char32_t>(unidade);
    std::size_t fim = pos + 6;
    // Unidade succeeded, so fim is at most H.size(), a position compare accepts even at the very
    // end.
    if (unidade >= 0xD800 && unidade <= 0xDBFF && H.compare(fim, 2, "\\u") == 0) {
      const long baixa = Unidade(H, fim + 2);
      if (baixa >= 0xDC00 && baixa <= 0xDFFF) {
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        codigo = 0x10000 + ((static_cast<char32_t>(unidade) - 0xD800) << 10) + (static_cast<char32_t>(baixa) - 0xDC00);
        fim += 6;
      }
    }
    if (codigo >= 0xD800 && codigo <= 0xDFFF) codigo = 0xFFFD;  // a lone surrogate
    AppendUtf8(resultado, codigo);
    pos = fim;
  }
  return resultado;
}

std::string TFMXUtils::RemoveAcento(const std::string& AInputString) {
  std::string resultado;
  resultado.reserve(AInputString.size());
  ForEachUtf8(AInputString, [&](TUtf8Char c) {
    // The table starts at U+00C0, so "é" (0xE9) reads index 41, an "e".
    if (c.code < 0x80)
      resultado += static_cast<char>(c.code);
    else if (c.code >= 0xC0 && c.code <= 0xFF)
      resultado += LetrasLatinas[c.code - 0xC0];
    else
      resultado += '?';
  });
  return resultado;
}
