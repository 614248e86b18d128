/*
 * Specialises the shared expense picker through two row accessors; item_ points back to the owner,
 * which must be the item form, and isn't owned here.
 */
#pragma once
// The older item form's trip-expense picker (F_Nota_Entrada_Detalhe_Item_Despesa).
#include "receipt_items/rotinas/despesa_distribuicao_form.h"

class TF_Nota_Entrada_Detalhe_Item;

class TF_Nota_Entrada_Detalhe_Item_Despesa : public TF_Despesa_Distribuicao {
public:
  explicit TF_Nota_Entrada_Detalhe_Item_Despesa(TComponent* AOwner);

protected:
  const TDataSet& ItemEditado() const override;
  const TDataSet& NotaEditada() const override;

private:
  TF_Nota_Entrada_Detalhe_Item* item_;
};
