/*
 * Costs one note of the chain through the caller's Custo, either from the item row on screen or
 * from the stored item, so unsaved edits count for the note being edited.
 */
#include "receipt_items/rotinas/custo_cadeia.h"

#include "platform/db/field_values.h"
#include "platform/db/query.h"

std::optional<double> CustoDaNotaNaCadeia(bool Editada, double SequencialNota, TQuery& NfItem, TDataSet& Nota,
                                          TDataSet& Item, const std::function<double(TDataSet&)>& Custo) {
  if (Editada) {
    // The note's column, then the item's.
    static constexpr std::pair<const char*, const char*> kTotais[] = {
        {"CODIGO_EMPRESA", "CODIGO_EMPRESA"},
        {"TOTAL_PRODUTOS", "TOTAL_PRODUTOS_NOTA"},
        {"DESCONTOS", "DESCONTOS_NOTA"},
        {"DESPESAS_ACESSORIAS", "DESPESAS_ACESSORIAS_NOTA"},
        {"FRETE", "FRETE_NOTA"}};
    // Custo reads the totals from the row it is given, so they must be copied before it runs; Item
    // must accept writes.
    for (const auto& [nota, item] : kTotais) Item.FieldByName(item).SetValue(Nota.FieldByName(nota).Value());
    return Custo(Item);
  }
  NfItem.Close();
  NfItem.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota);
  NfItem.ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(Item, "CODIGO_MATERIAL"));
  NfItem.Open();
  std::optional<double> custo;
  // Custo must finish with the row before the query closes.
  if (!NfItem.IsEmpty()) custo = Custo(NfItem);
  NfItem.Close();
  return custo;
}
