#pragma once
// Check digits of bank numbers, bank-slip bar codes and digitable lines, and access keys.
#include <string>

// Check digit of the digits of Numero read from the right (other characters skipped).
// Modulo 10: weights 2, 1, ... and the digits of each product added; 0 for a multiple
// of 10, else 10 - remainder. Modulo 11: weights 2..9 repeating; 0 for a remainder of 0
// or 1, else 11 - remainder. Any other modulus, or no digit at all, gives 0.
int DigitoModulo(const std::string& Numero, int Modulo);

// Branch or account check digit: Numero left-padded with zeros to 7 digits, weights
// 2, 7, 6, 5, 4, 3, 2 from the left; "0" for a remainder of 0 or 1, else 11 - remainder.
// EConvertError when Numero holds a non-digit or more than 7 digits.
std::string DigitoContaModulo11(const std::string& Numero);

// General check digit (position 5) of a 44-digit bank-slip bar code. False for a code of
// another length; EConvertError for a non-digit.
bool ValidaCodigoBarrasBoleto(const std::string& CodigoBarras);

// The three field check digits (positions 10, 21 and 32) of a bank-slip digitable line;
// the general digit at 33 is not tested. False for a line shorter than 32 digits;
// EConvertError for a non-digit in positions 1 to 32.
bool ValidaLinhaDigitavel(const std::string& Linha);
