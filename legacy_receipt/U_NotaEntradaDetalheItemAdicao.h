#pragma once
// The older item form's record form of one addition of the item's import declaration
// (F_NotaEntradaDetalheItemAdicao): number, manufacturer and discount, on the item form's
// Q_Adicao. The item form makes it once, without owner.
#include "framework/C_DetailGrid5.h"

#include "platform/ui/buttons.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TF_Nota_Entrada_Detalhe_Item;

class TF_NotaEntradaDetalheItemAdicao : public TF_DetailGrid5 {
public:
  TLabel* Label1;
  TDBEdit* DBEdit1;  // NUMERO_ADICAO, at most 3 characters
  TLabel* Label2;
  TDBEdit* DBEdtCodFabricante;  // the manufacturer's supplier code
  TSpeedButton* B_CodFabricante;
  TDBText* DBText1;  // RAZAO_SOCIAL_FABRICANTE
  TLabel* Label3;
  TDBEdit* DBEdit3;  // DESCONTO

  TF_NotaEntradaDetalheItemAdicao(TComponent* AOwner, TF_Nota_Entrada_Detalhe_Item* AItem);

  void B_CodFabricanteClick(TObject* Sender);
  void DBEdtCodFabricanteExit(TObject* Sender);
  void DBEdtCodFabricanteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
  TF_Nota_Entrada_Detalhe_Item* item_;
};
