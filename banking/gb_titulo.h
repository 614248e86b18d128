#pragma once
// The slip of a receivable title, in place of the outside slip pack: per bank it forms the
// free field from the beneficiary's data and the nosso número, then the 44-digit bar code and
// the 47-digit digitable line by the FEBRABAN rules. Banks with a layout: 1, 33, 104, 237,
// 341, 756; any other ends with "Leiaute de boleto não disponível para o banco N.".
#include "platform/base/datetime.h"

#include <string>

// Days from 07/10/1997 to the due date; from 22/02/2025 on the count starts again at 1000.
int FatorVencimento(TDateTime Vencimento);

class TgbTitulo {
public:
  int Banco = 0;
  std::string Agencia;        // branch digits, without check digit
  std::string Conta;          // account digits, without check digit
  std::string Carteira;       // portfolio
  std::string Convenio;       // agreement (BB), beneficiary code (Santander, Caixa, Sicoob)
  std::string NossoNumero;    // as the bank forms it (Santander: with its check digit)
  std::string Modalidade;     // Sicoob's modality, "01" when empty
  TDateTime DataVencimento = 0;
  double ValorDocumento = 0;

  // The 25 digits after the value; raises for a bank without a layout.
  std::string CampoLivre() const;
  std::string CodigoBarras() const;
  std::string LinhaDigitavel() const;
};

// The digitable line of a 44-digit bar code.
std::string LinhaDigitavelDoCodigo(const std::string& CodigoBarras);
// The general check digit (position 5) of a bar code whose position 5 is left out (43 digits).
int DigitoGeralCodigoBarras(const std::string& CodigoSemDigito);
