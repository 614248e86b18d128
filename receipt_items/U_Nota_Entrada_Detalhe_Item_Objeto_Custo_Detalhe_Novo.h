#pragma once
// The newer item form's record form of one row of the item's cost distribution
// (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo).
#include "receipt_items/rotinas/objeto_custo_detalhe_form.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_Objeto_Custo_Detalhe {
public:
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TComponent* AOwner, TF_Nota_Entrada_Detalhe_Item_Novo* AItem);
  ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() override;

  double CalculaTotais(double Valor, double& distribuido);
};

extern TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
