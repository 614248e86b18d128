/*
 * Computes and verifies check digits by weighting decimal digits from one end, summing them and
 * turning the remainder into a digit. The sums subtract '0' without testing, so their callers must
 * first hand over pure digits: the general routine filters the text, the validators pass it
 * through a checking extractor that raises an error. Length is tested before any indexing.
 */
#include "core/check_digits.h"

#include "platform/base/exceptions.h"

#include <string_view>

namespace {

int Digito(const std::string& texto, std::size_t index) {
  const char c = texto[index];
  if (c < '0' || c > '9') throw EConvertError("'" + std::string(1, c) + "' não é um valor numérico válido");
  return c - '0';
}

// Weights 2, 1 alternating from the rightmost digit, the digits of each product added.
int SomaModulo10(std::string_view digitos) {
  int soma = 0;
  int peso = 2;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    const int produto = (*it - '0') * peso;
    // A product can have two digits: 9 * 2 = 18 adds 1 + 8 = 9.
    soma += produto / 10 + produto % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return soma;
}

int SomaModulo11(std::string_view digitos) {
  int soma = 0;
  int peso = 2;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  return soma;
}

// A sum of 23 gives 7; 20 gives 0, because 10 would not fit one digit.
int DigitoDaSoma10(int soma) { return soma % 10 == 0 ? 0 : 10 - soma % 10; }

// The digits of `texto` from `first` (0-based), `count` of them; EConvertError on others.
std::string Campo(const std::string& texto, std::size_t first, std::size_t count) {
  // Digito is called only for its exception. The caller guarantees that the range lies inside the
  // text.
  for (std::size_t i = first; i < first + count; ++i) Digito(texto, i);
  return texto.substr(first, count);
}

}  // namespace

int DigitoModulo(const std::string& Numero, int Modulo) {
  std::string digitos;
  for (const char c : Numero)
    if (c >= '0' && c <= '9') digitos += c;
  if (digitos.empty()) return 0;
  if (Modulo == 10) return DigitoDaSoma10(SomaModulo10(digitos));
  if (Modulo == 11) {
    // "123" sums 3*2 + 2*3 + 1*4 = 16, remainder 5, digit 6.
    const int resto = SomaModulo11(digitos) % 11;
    return resto <= 1 ? 0 : 11 - resto;
  }
  return 0;
}

std::string DigitoContaModulo11(const std::string& Numero) {
  static constexpr int Pesos[7] = {2, 7, 6, 5, 4, 3, 2};
  if (Numero.size() > 7) throw EConvertError("'" + Numero + "' tem mais de 7 dígitos");
  // "12345" becomes "0012345", sums 50, remainder 6, digit "5". The size test above keeps 7 - size
  // from wrapping around.
  const std::string numero = std::string(7 - Numero.size(), '0') + Numero;
  int soma = 0;
  for (std::size_t i = 0; i < 7; ++i) soma += Digito(numero, i) * Pesos[i];
  const int resto = soma % 11;
  return resto <= 1 ? "0" : std::to_string(11 - resto);
}

bool ValidaCodigoBarrasBoleto(const std::string& CodigoBarras) {
  if (CodigoBarras.size() != 44) return false;
  // The check digit at index 4 is left out of its own sum, leaving 43 digits.
  const std::string semDigito = Campo(CodigoBarras, 0, 4) + Campo(CodigoBarras, 5, 39);
  const int resto = SomaModulo11(semDigito) % 11;
  // Unlike DigitoModulo, remainders 0 and 1 give 1, so a bar code's digit is never 0.
  const int digito = (resto == 0 || resto == 1 || resto == 10) ? 1 : 11 - resto;
  return digito == Digito(CodigoBarras, 4);
}

bool ValidaLinhaDigitavel(const std::string& Linha) {
  if (Linha.size() < 32) return false;
  struct Field {
    std::size_t first, count;
  };
  bool valida = true;
  for (const Field f : {Field{0, 9}, Field{10, 10}, Field{21, 10}}) {
    const std::string campo = Campo(Linha, f.first, f.count);
    // `valida` stands last so that Digito still runs after a mismatch and a non-digit raises.
    valida = DigitoDaSoma10(SomaModulo10(campo)) == Digito(Linha, f.first + f.count) && valida;
  }
  return valida;
}
