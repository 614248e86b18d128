#pragma once
// The newer item form's record form of one row of the item's cost distribution
// (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo).
#include "receipt_items/rotinas/objeto_custo_detalhe_form.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_Objeto_Custo_Detalhe {
public:
  // The item form whose distribution row this edits.
  TF_Nota_Entrada_Detalhe_Item_Novo* Item = nullptr;

  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TComponent* AOwner, TF_Nota_Entrada_Detalhe_Item_Novo* AItem);
  ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() override;

  double CalculaTotais(double Valor, double& distribuido);

protected:
  TQuery& Linha() override;
  TQuery& Nota() override;
  TDataSet& ItemEditado() override;
  TQuery& TotalCusto() override;
  TQuery& ViagemDespesa() override;
  bool MaterialFamiliaCombustivel() override;
  bool AplicacaoDireta() override;
  int NotaReferenciada() override;
  TQuery& OrdensServicoIndustriais() override;
};

extern TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
