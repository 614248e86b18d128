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

// The documents' roundings by the names they give them. Each works on the value as written
// (2.355 is 2.355, not the 2.35499999... its double holds), so a rounding gives the same
// cents whichever file calls it.
//   RedondaValores   in memory, halves to the even neighbour: 2.345 -> 2.34, 2.355 -> 2.36.
//   RedondaFormatado a value formatted "0.00" and read back: halves away from zero, 2.345 -> 2.35.
//   Redonda          what the database's ROUND gives, halves away from zero, without the round
//                    trip (a form whose description runs the statement keeps its own).
//   TruncaDuasCasas  the whole hundredths: 12.349 -> 12.34, 0.2999999 -> 0.30.
double RedondaValores(double Valor, int Casas);
double RedondaFormatado(double Valor, int Casas = 2);
double Redonda(double Valor, int Casas);
double TruncaDuasCasas(double Valor);
