/*
 * Hands the owner, a fixed form name and the item form to TF_Objeto_Custo_Detalhe; AItem is
 * dereferenced, so it must not be null.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe(
    TComponent* AOwner, TF_Nota_Entrada_Detalhe_Item* AItem)
    : TF_Objeto_Custo_Detalhe(AOwner, "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe", *AItem) {}
