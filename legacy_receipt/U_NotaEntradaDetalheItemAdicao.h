#pragma once
// The older item form's record form of one addition of the item's import declaration
// (F_NotaEntradaDetalheItemAdicao): the shared addition form with the second global search
// of the manufacturer. The item form makes it once, without owner.
#include "receipt_items/rotinas/adicao_importacao_form.h"

class TF_Nota_Entrada_Detalhe_Item;

class TF_NotaEntradaDetalheItemAdicao : public TF_Adicao_Importacao {
public:
  TF_NotaEntradaDetalheItemAdicao(TComponent* AOwner, TF_Nota_Entrada_Detalhe_Item* AItem);

  // The edit in focus first; a search left without a choice still clears the manufacturer.
  void B_CodFabricanteClick(TObject* Sender) override;
};
