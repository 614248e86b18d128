/*
 * Hands the shared expense picker the item and note of its owner form.
 */
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

// AOwner must be the item form: any other type leaves item_ null, which both accessors
// dereference.
TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent* AOwner)
    : TF_Despesa_Distribuicao(AOwner, "F_Nota_Entrada_Detalhe_Item_Despesa_Novo"),
      item_(dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(AOwner)) {}

const TDataSet& TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::ItemEditado() const { return *item_->MainTable; }
const TDataSet& TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::NotaEditada() const { return item_->Nota(); }
