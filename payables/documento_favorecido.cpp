/*
 * Validates a CNPJ or a CPF by reading its digits, recomputing both check digits and comparing
 * them with the last two; the two differ only in punctuation, length and weights.
 */
#include "payables/documento_favorecido.h"

#include <string_view>
#include <vector>

namespace {

// The digits, or nothing when a character outside `permitidos` appears.
bool Digitos(const std::string& texto, std::string_view permitidos, std::vector<int>& digitos) {
  for (char c : texto) {
    if (c >= '0' && c <= '9')
      digitos.push_back(c - '0');
    else if (permitidos.find(c) == std::string_view::npos)
      return false;
  }
  return true;
}

// Modulo 11 with the weights given: remainder below 2 gives 0, else 11 minus it.
int Digito(const std::vector<int>& d, std::size_t n, const std::vector<int>& pesos) {
  // For 123456789 and weights 10 down to 2 the sum is 210, the remainder 1 and the digit 0; that 0
  // joins the second round, where 255 leaves 2 and gives 9, so the CPF ends in 09.
  int soma = 0;
  for (std::size_t i = 0; i < n; ++i) soma += d[i] * pesos[i];
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

}  // namespace

bool CnpjValido(const std::string& Documento) {
  std::vector<int> d;
  if (!Digitos(Documento, " .-/", d) || d.size() != 14) return false;
  const std::vector<int> p1{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  const std::vector<int> p2{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  return Digito(d, 12, p1) == d[12] && Digito(d, 13, p2) == d[13];
}

bool CpfValido(const std::string& Documento) {
  std::vector<int> d;
  if (!Digitos(Documento, " .-", d) || d.size() != 11) return false;
  const std::vector<int> p1{10, 9, 8, 7, 6, 5, 4, 3, 2};
  const std::vector<int> p2{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  return Digito(d, 9, p1) == d[9] && Digito(d, 10, p2) == d[10];
}
