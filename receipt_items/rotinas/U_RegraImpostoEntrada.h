#pragma once
// The automatic entry-tax rules: whether they are in force, and the one ICMS, IPI and
// PIS/COFINS rule that best fits an item. Read only.
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/base/variant.h"

// A found rule: one value per selected column (28 ICMS, 14 IPI, 19 PIS/COFINS), element 0
// its key (never 0). No rule, or a failed lookup: the single element 0.
using TRetornaRegra = std::vector<Variant>;

// True when the settings row exists and its inicio_imposto_entrada_auto is filled.
// Database errors reach the caller.
bool ImpostoEntradaAutomatico();

// inicio_imposto_entrada_auto as a date-time; Null when the settings table has no row.
// Database errors reach the caller.
Variant InicioImpostoEntradaAuto();

// The lookups never raise: any failure gives the not-found shape. Within a priority level
// the rule with the lowest key wins.
TRetornaRegra RetornaRegraIcms(int Categoria, const std::string& UfOrigem, const std::string& UfDestino,
                               int NaturezaEstabelecimento, int EnquadramentoEstabelecimento, int ClassificacaoFiscal,
                               TDateTime DataEntrada);
TRetornaRegra RetornaRegraIpi(int Categoria, int ClassificacaoFiscal, int Entidade, TDateTime DataEntrada);
TRetornaRegra RetornaRegraPisCofins(int Categoria, int ClassificacaoFiscal, int EnquadramentoEstabelecimento,
                                    int Entidade, TDateTime DataEntrada);
