/*
 * Ties the shared expense picker to one item form, answering through two overrides which item and
 * which note are being edited.
 */
#pragma once
// The newer item form's trip-expense picker (F_Nota_Entrada_Detalhe_Item_Despesa_Novo).
#include "receipt_items/rotinas/despesa_distribuicao_form.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public TF_Despesa_Distribuicao {
public:
  explicit TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent* AOwner);

protected:
  const TDataSet& ItemEditado() const override;
  const TDataSet& NotaEditada() const override;

private:
  // The owner form itself.
  TF_Nota_Entrada_Detalhe_Item_Novo* item_;
};
