/*
 * Answers the shared expense picker's questions about the current item and note by forwarding them
 * to the owning item form, cast once in the constructor.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item_Despesa.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

TF_Nota_Entrada_Detalhe_Item_Despesa::TF_Nota_Entrada_Detalhe_Item_Despesa(TComponent* AOwner)
    : TF_Despesa_Distribuicao(AOwner, "F_Nota_Entrada_Detalhe_Item_Despesa"),
      item_(dynamic_cast<TF_Nota_Entrada_Detalhe_Item*>(AOwner)) {}

const TDataSet& TF_Nota_Entrada_Detalhe_Item_Despesa::ItemEditado() const { return item_->Item(); }
const TDataSet& TF_Nota_Entrada_Detalhe_Item_Despesa::NotaEditada() const { return item_->Nota(); }
