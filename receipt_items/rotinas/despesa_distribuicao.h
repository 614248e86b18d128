#pragma once
// The trip-expense picker that both item forms open from their financial distribution
// ("Distribuição Financiera de Despesa"): the supplier's CT-e trip expenses not yet distributed,
// of accounts of the note's company, the search predicate with its value bound, the ticks and
// their total, and the import that turns the ticked expenses into distribution rows of the item
// and links them, in one transaction. Each form keeps its own datasets and grid and passes them in.
#include "platform/base/variant.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/db_grid.h"

#include <string>

namespace despesa_distribuicao {

// The list's statement, its update object (the link only), cached updates, and no row added
// or deleted by the clerk.
void Declara(TQuery& Despesas, TUpdateSQL& Atualiza);
// The comparison of the upper-cased column titled Campo in the grid (the vehicle code when no
// title matches) with the value, which is bound as :VALOR_PESQUISA; ValorPesquisa receives it,
// with the wildcards of the text operators ("Contendo", "Iniciado", "Finalizado").
std::string Predicado(TDBGrid& Grade, const std::string& Campo, const std::string& Operador, const std::string& Valor,
                      Variant& ValorPesquisa);
// The typed search text as the value to compare: a column that is not text takes a number only
// ("Valor Inválido!" and Abort otherwise).
std::string ValorDaPesquisa(TDBGrid& Grade, TQuery& Despesas, const std::string& Campo, const std::string& Texto);
// Every row's tick set from its current one (all, none, inverted).
void MarcaLinhas(TQuery& Despesas, int (*Novo)(int));
// The sum of the ticked rows' amounts, the current row kept.
double TotalSelecionado(TQuery& Despesas);
// One distribution row of the item per ticked expense (its amount as edited, its commitment by
// the expense's account, empty when the account has none) and the expense linked to it, all in
// one transaction: a failure writes nothing and is raised again. The after-post total is not
// run for each link.
void Grava(TQuery& Despesas, const TDataSet& Item, const TDataSet& Nota);

}  // namespace despesa_distribuicao
