#include "banking/gb_titulo.h"

#include "core/check_digits.h"
#include "platform/base/exceptions.h"

#include <cmath>

namespace {

std::string Digitos(const std::string& texto) {
  std::string r;
  for (char c : texto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The digits right-aligned in `tamanho` places, zeros on the left (the rightmost kept).
std::string Zeros(const std::string& texto, size_t tamanho) {
  const std::string d = Digitos(texto);
  return d.size() >= tamanho ? d.substr(d.size() - tamanho) : std::string(tamanho - d.size(), '0') + d;
}

}  // namespace

int FatorVencimento(TDateTime Vencimento) {
  const double dia = std::floor(Vencimento);
  const double reinicio = EncodeDate(2025, 2, 22);
  if (dia >= reinicio) return 1000 + static_cast<int>(dia - reinicio);
  return static_cast<int>(dia - EncodeDate(1997, 10, 7));
}

int DigitoGeralCodigoBarras(const std::string& CodigoSemDigito) {
  int soma = 0, peso = 2;
  for (auto it = CodigoSemDigito.rbegin(); it != CodigoSemDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto == 0 || resto == 1 || resto == 10 ? 1 : 11 - resto;
}

std::string TgbTitulo::CampoLivre() const {
  switch (Banco) {
    case 1:  // agreement of 7 digits: six zeros, the 17-digit nosso número, the portfolio
      return "000000" + Zeros(NossoNumero, 17) + Zeros(Carteira, 2);
    case 33:  // "9", beneficiary, nosso número with its digit, IOF 0, portfolio
      return "9" + Zeros(Convenio, 7) + Zeros(NossoNumero, 13) + "0" + Zeros(Carteira, 3);
    case 104: {  // SIGCB: beneficiary and its digit, the nosso número in three pieces, then its digit
      const std::string beneficiario = Zeros(Convenio, 6);
      const std::string nn = Zeros(NossoNumero, 17);
      const std::string livre = beneficiario + std::to_string(DigitoModulo(beneficiario, 11)) + nn.substr(2, 3) +
                                nn.substr(0, 1) + nn.substr(5, 3) + nn.substr(1, 1) + nn.substr(8, 9);
      return livre + std::to_string(DigitoModulo(livre, 11));
    }
    case 237:  // branch, portfolio, nosso número, account, 0
      return Zeros(Agencia, 4) + Zeros(Carteira, 2) + Zeros(NossoNumero, 11) + Zeros(Conta, 7) + "0";
    case 341: {  // portfolio, nosso número and its digit, branch, account and its digit, 000
      const std::string agencia = Zeros(Agencia, 4), conta = Zeros(Conta, 5), carteira = Zeros(Carteira, 3),
                        nn = Zeros(NossoNumero, 8);
      return carteira + nn + std::to_string(DigitoModulo(agencia + conta + carteira + nn, 10)) + agencia + conta +
             std::to_string(DigitoModulo(agencia + conta, 10)) + "000";
    }
    case 756:  // portfolio, branch, modality, beneficiary, nosso número, instalment 001
      return Zeros(Carteira, 1) + Zeros(Agencia, 4) + Zeros(Modalidade.empty() ? "01" : Modalidade, 2) +
             Zeros(Convenio, 7) + Zeros(NossoNumero, 8) + "001";
    default:
      throw Exception("Leiaute de boleto não disponível para o banco " + std::to_string(Banco) + ".");
  }
}

std::string TgbTitulo::CodigoBarras() const {
  const std::string banco = Zeros(std::to_string(Banco), 3);
  const std::string valor = Zeros(std::to_string(std::llround(ValorDocumento * 100)), 10);
  const std::string fator = Zeros(std::to_string(FatorVencimento(DataVencimento)), 4);
  const std::string semDigito = banco + "9" + fator + valor + CampoLivre();
  return semDigito.substr(0, 4) + std::to_string(DigitoGeralCodigoBarras(semDigito)) + semDigito.substr(4);
}

std::string TgbTitulo::LinhaDigitavel() const { return LinhaDigitavelDoCodigo(CodigoBarras()); }

std::string LinhaDigitavelDoCodigo(const std::string& CodigoBarras) {
  const std::string livre = CodigoBarras.substr(19, 25);
  const std::string campo1 = CodigoBarras.substr(0, 4) + livre.substr(0, 5);
  const std::string campo2 = livre.substr(5, 10);
  const std::string campo3 = livre.substr(15, 10);
  return campo1 + std::to_string(DigitoModulo(campo1, 10)) + campo2 + std::to_string(DigitoModulo(campo2, 10)) +
         campo3 + std::to_string(DigitoModulo(campo3, 10)) + CodigoBarras.substr(4, 1) + CodigoBarras.substr(5, 14);
}
