#pragma once
// A favoured party's document by the published check-digit rules: a CNPJ holds only digits,
// blanks, ".", "-" and "/" with exactly 14 digits; a CPF only digits, blanks, "." and "-"
// with exactly 11.
#include <string>

bool CnpjValido(const std::string& Documento);
bool CpfValido(const std::string& Documento);
