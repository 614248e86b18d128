/*
 * Gives an item its purchase unit from a database function when it has none, then reloads the unit
 * list for the same material.
 */
#include "receipt_items/rotinas/unidade_item.h"

#include "core/module_query.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"

#include <exception>

void TomaUnidadesMaterial(TDataSet& Item, TQuery& Unidades, double SequencialNota, double Material,
                          bool BrancoSemUnidade) {
  try {
    auto compra = NovaConsulta(
        "SELECT /*PRG #1757*/ NORVA_MAT.F_UNIDADE_COMPRA(:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL) UNIDADE"
        " FROM DUAL");
    compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota);
    compra->ParamByName("CODIGO_MATERIAL").SetAsFloat(Material);
    compra->Open();
    const TField& unidade = Item.FieldByName("CODIGO_UNIDADE_MEDIDA");
    if (BrancoSemUnidade ? Vazio(unidade) : unidade.IsNull())
      Item.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(compra->FieldByName("UNIDADE").Value());
  } catch (const EAbort&) {
    // An abort still reaches the caller; other errors of the unit lookup are dropped, and the list
    // below opens all the same.
    throw;
  } catch (const std::exception&) {}
  // Closed first so that opening runs the query again for the new material.
  Unidades.Close();
  Unidades.ParamByName("MATERIAL").SetAsFloat(Material);
  Unidades.Open();
}
