#pragma once
// The carrier's instalment rule (norva_ven.transp_parametros_parcelas): each instalment its
// percentage of the total, rounded to cents, the last one (NUMERO = ULTIMA_PARCELA) what the
// others left, due DIAS_VENCIMENTO days after the base date; instalment 1 of a rule of several
// is approved. The XML import and the older note detail both spread freight with it; what
// their screens do differently (the rounding of a share, whether an instalment of no value is
// made, whether approval asks for the rule's criterion) is said in TComoParcelar.
#include "platform/base/datetime.h"

#include <string>
#include <vector>

// One row of the carrier's rule.
struct TParcelaTransportadora {
  int Numero = 0;
  double Percentual = 0;
  int DiasVencimento = 0;
  int UltimaParcela = 0;          // the highest instalment number of the rule
  std::string CriterioAprovacao;  // CRITERIO_APROVACAO_PARCELAS ("S", "T", empty)
};

enum class TArredondamentoParcela {
  Formatado,  // as a value formatted "0.00": halves away from zero (RedondaFormatado)
  Valores,    // in memory: halves to the even cent (RedondaValores)
};

struct TComoParcelar {
  TArredondamentoParcela Arredondamento = TArredondamentoParcela::Formatado;
  bool ComParcelasSemValor = false;    // an instalment of 0 or less is made too
  bool AprovacaoPeloCriterio = false;  // instalment 1 is approved only when the criterion is "S"
  // The last instalment takes what the others left only when its criterion is "S"; else it
  // is its own share like the others (the instalments may then miss the total by cents).
  bool RestoPeloCriterio = false;
};

struct TParcelaCalculada {
  std::size_t Linha = 0;  // the rule row it comes from
  int Numero = 0;
  double Valor = 0;
  TDateTime Vencimento = 0;
  bool Aprovada = false;
};

// The instalments of Total, in the rule's order. The last instalment's value is the total less
// the shares before it, so the instalments add up to Total (rounded to cents) whatever the
// percentages.
std::vector<TParcelaCalculada> ParcelasTransportadora(const std::vector<TParcelaTransportadora>& Regra, double Total,
                                                      TDateTime DataBase, const TComoParcelar& Como);
