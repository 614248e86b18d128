#pragma once
// The older item form's record form of one row of the item's financial distribution
// (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe).
#include "receipt_items/rotinas/objeto_custo_detalhe_form.h"

class TF_Nota_Entrada_Detalhe_Item;

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe : public TF_Objeto_Custo_Detalhe {
public:
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe(TComponent* AOwner, TF_Nota_Entrada_Detalhe_Item* AItem);
};
