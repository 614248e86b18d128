#pragma once
// Numbers written as text, as the module reads and writes them.
#include <cstdint>
#include <string>

// A number written with "," as decimal separator and "." as thousands separator; Padrao
// when the text is not a number.
double TextoParaValor(const std::string& Texto, double Padrao);

// The digits of Texto as a number of at least 15 digits with leading zeros.
std::string DigitosComZeros15(const std::string& Texto);

// The digits of Numero as 99.999.999/9999-99, also written back into Numero.
// EConvertError when Numero holds no digit.
std::string FormataCNPJ(std::string& Numero);

// Valor rounded to Casas decimals, halves to the even neighbour.
double ArredondaValor(std::uint8_t Casas, double Valor);
