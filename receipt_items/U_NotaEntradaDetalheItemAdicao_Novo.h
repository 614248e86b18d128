#pragma once
// The record form of one addition of an item's import declaration: number, manufacturer
// and discount, on the item form's Q_Adicao.
#include "framework/C_DetailGrid5.h"

#include "platform/ui/buttons.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_DetailGrid5 {
public:
  TLabel* Label1;
  TDBEdit* DBEdit1;
  TLabel* Label2;
  TDBEdit* DBEdtCodFabricante;
  TSpeedButton* B_CodFabricante;
  TDBText* DBText1;
  TLabel* Label3;
  TDBEdit* DBEdit3;

  TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* AOwner, TF_Nota_Entrada_Detalhe_Item_Novo* AItem);
  ~TF_NotaEntradaDetalheItemAdicao_Novo() override;

  void B_CodFabricanteClick(TObject* Sender);
  void DBEdtCodFabricanteExit(TObject* Sender);
  void DBEdtCodFabricanteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
  TF_Nota_Entrada_Detalhe_Item_Novo* item_;
};

extern TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo;
