#pragma once
// The conventional invoice print's queries, shared by the manager's print and the layout
// editor (the templates read their fields through the pipelines "RBpp_NotaFiscal" and
// "RBpp_ItemNota"): their SQL text and their parameters, in order, with their types.
#include "platform/db/field.h"

#include <string>
#include <vector>

struct TParametroImpressao {
  const char* Nome;
  TFieldType Tipo;
};

// One note's header: the outgoing branch (sales-order category) or the incoming one (entry
// category), with the amounts as text of two decimals, the total in Spanish and English words and the
// category's layout; `id_nota_fiscal` once per branch.
extern const char* const kSqlNotaFiscalImpressao;
const std::vector<TParametroImpressao>& ParametrosNotaFiscalImpressao();
// The note's items: quantity in pieces and weight in kilograms (an item in "KG" takes the
// weight from its quantity), the item's text as the document prints it.
extern const char* const kSqlItemNotaImpressao;
const std::vector<TParametroImpressao>& ParametrosItemNotaImpressao();
