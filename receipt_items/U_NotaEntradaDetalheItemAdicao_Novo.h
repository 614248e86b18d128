#pragma once
// The item form's record form of one addition of the item's import declaration: the shared
// addition form with the global search of the active suppliers.
#include "receipt_items/rotinas/adicao_importacao_form.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_Adicao_Importacao {
public:
  TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* AOwner, TF_Nota_Entrada_Detalhe_Item_Novo* AItem);
  ~TF_NotaEntradaDetalheItemAdicao_Novo() override;

  // A search left without a choice changes nothing.
  void B_CodFabricanteClick(TObject* Sender) override;
};

extern TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo;
