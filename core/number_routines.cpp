/*
 * Converts between text and numbers and names the module's roundings. DigitosComZeros15 and
 * FormataCNPJ strip the text to its digits and pad them through NumeroComZeros; the roundings pass
 * straight to the platform's routines.
 */
#include "core/number_routines.h"

#include "core/text_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"

namespace {

// The digits as a number: leading zeros dropped, then padded to `width`.
std::string NumeroComZeros(const std::string& digitos, std::size_t width) {
  const std::size_t first = digitos.find_first_not_of('0');
  // Digits that are all zeros become empty here, and the padding then makes them `width` zeros.
  const std::string numero = first == std::string::npos ? "" : digitos.substr(first);
  return numero.size() >= width ? numero : std::string(width - numero.size(), '0') + numero;
}

}  // namespace

double TextoParaValor(const std::string& Texto, double Padrao) {
  // Each "." goes before the parse: "1.234,56" is read as 1234,56, and "12.50" as 1250.
  return StrToFloatDef(StringReplace(Texto, ".", "", rfReplaceAll), Padrao);
}

std::string DigitosComZeros15(const std::string& Texto) { return NumeroComZeros(ApenasDigitos(Texto), 15); }

std::string FormataCNPJ(std::string& Numero) {
  const std::string digitos = ApenasDigitos(Numero);
  // Has to come before the padding, which would turn no digits into fourteen zeros.
  if (digitos.empty()) throw EConvertError("'" + Numero + "' não é um valor numérico válido");
  // Digits beyond 14 stay in the first group, as a number written with the mask would.
  const std::string n = NumeroComZeros(digitos, 14);
  // The last 12 digits fill the fixed groups: "1234567000189" is padded to 14, head is 2, and the
  // result is 01.234.567/0001-89.
  const std::size_t head = n.size() - 12;
  Numero = n.substr(0, head) + "." + n.substr(head, 3) + "." + n.substr(head + 3, 3) + "/" + n.substr(head + 6, 4) +
           "-" + n.substr(head + 10, 2);
  return Numero;
}

double ArredondaValor(std::uint8_t Casas, double Valor) { return RoundHalfEven(Valor, Casas); }

double RedondaValores(double Valor, int Casas) { return RoundHalfEven(Valor, Casas); }

double RedondaFormatado(double Valor, int Casas) { return RoundHalfAwayFromZero(Valor, Casas); }

double Redonda(double Valor, int Casas) { return RoundHalfAwayFromZero(Valor, Casas); }

double TruncaDuasCasas(double Valor) { return TruncateHundredths(Valor); }
