#pragma once
// The payables an imported document brings: its instalments, its invoice or the carrier's
// instalment rule, less the advances the clerk kept. The load and every category step build
// them with these rules, so the rows add up to what the note still owes.
#include "core/parcelas_transportadora.h"
#include "platform/base/datetime.h"

#include <optional>
#include <string>
#include <vector>

// An instalment as the document carries it: number, due date (0: none) and value text
// (decimal point; may be empty).
struct TDuplicataDocumento {
  std::string Numero;
  TDateTime Vencimento = 0;
  std::string Valor;
};

// One instalment of a carrier's rule.
struct TParcelaRegra {
  int Numero = 0;
  double Percentual = 0;
  int DiasVencimento = 0;
  std::string RazaoSocial;
  int UltimaParcela = 0;
  std::string CriterioAprovacao;  // CRITERIO_APROVACAO_PARCELAS
};

struct TTituloGerado {
  std::optional<double> Valor;  // none: the document gave no value
  std::string Numero;
  TDateTime Vencimento = 0;  // 0: no date
  std::string RazaoSocial;   // empty: the entity's name
  int Aprovado = 0;
};

// One row per instalment, in document order. The advances are taken from the instalments
// of the earliest due dates first; an instalment they cover entirely gives no row.
std::vector<TTituloGerado> TitulosDuplicatas(const std::vector<TDuplicataDocumento>& Duplicatas, double Adiantamentos);

// The carrier's rule over the total less the advances: each instalment its share rounded to
// cents (halves away from zero), the last one the remainder; instalment 1 of a rule of
// several is approved. Instalments of no value give no row.
std::vector<TTituloGerado> TitulosRegraTransportadora(const std::vector<TParcelaRegra>& Regra, double Total,
                                                      double Adiantamentos, const std::string& Numero,
                                                      TDateTime Emissao, const TComoParcelar& Como = {});

// A CT-e invoice without instalments: vOrig, else the first component's value, less the
// advances; no value when both are empty. Due on the issue date.
TTituloGerado TituloFatura(const std::string& ValorOriginal, const std::string& ValorComponente, double Adiantamentos,
                           const std::string& Numero, TDateTime Emissao);
