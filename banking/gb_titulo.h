#pragma once
// The slip of a receivable title, in place of the outside slip pack: per bank it forms the
// free field from the beneficiary's data and the nosso número, then the 44-digit bar code and
// the 47-digit digitable line by the FEBRABAN rules. Banks with a layout: 1, 33, 104, 237,
// 341, 756; any other ends with "Leiaute de boleto não disponível para o banco N.".
#include "platform/base/datetime.h"
#include "platform/report/document.h"

#include <string>
#include <vector>

// Days from 07/10/1997 to the due date; from 22/02/2025 on the count starts again at 1000.
int FatorVencimento(TDateTime Vencimento);

class TgbTitulo {
public:
  int Banco = 0;
  std::string Agencia{};        // branch digits, without check digit
  std::string Conta{};          // account digits, without check digit
  std::string Carteira{};       // portfolio
  std::string Convenio{};       // agreement (BB), beneficiary code (Santander, Caixa, Sicoob)
  std::string NossoNumero{};    // as the bank forms it (Santander: with its check digit)
  std::string Modalidade{};     // Sicoob's modality, "01" when empty
  TDateTime DataVencimento = 0;
  double ValorDocumento = 0;
  std::string Cedente{};          // the beneficiary's name
  std::string Sacado{};           // the payer's name
  std::string NumeroDocumento{};
  std::vector<std::string> Instrucoes{};

  // The 25 digits after the value; raises for a bank without a layout.
  std::string CampoLivre() const;
  std::string CodigoBarras() const;
  std::string LinhaDigitavel() const;
  // The A4 slip: the payer's receipt and the compensation form with the line and the
  // interleaved 2 of 5 bar code. Returns the instruction lines printed.
  std::vector<std::string> GerarPDF(const std::string& Arquivo) const;
  TReportDocument Documento() const;
};

// The bars of an interleaved 2 of 5 code (an even count of digits): widths in narrow units,
// bar first, alternating bar and space, start and stop included.
std::vector<int> BarrasIntercalado2de5(const std::string& Digitos);

// The digitable line of a 44-digit bar code.
std::string LinhaDigitavelDoCodigo(const std::string& CodigoBarras);
// The general check digit (position 5) of a bar code whose position 5 is left out (43 digits).
int DigitoGeralCodigoBarras(const std::string& CodigoSemDigito);
