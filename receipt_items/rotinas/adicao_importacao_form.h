#pragma once
// The record form of one addition of an item's import declaration, which both item forms
// open: number, manufacturer and discount, on the item form's Q_Adicao. Each item form
// derives it under its own name with its own manufacturer search, and makes it once without
// owner.
#include "framework/C_DetailGrid5.h"

#include "platform/ui/buttons.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <string>

class TAdicaoItem;

class TF_Adicao_Importacao : public TF_DetailGrid5 {
public:
  TLabel* Label1;
  TDBEdit* DBEdit1;  // NUMERO_ADICAO, at most 3 characters
  TLabel* Label2;
  TDBEdit* DBEdtCodFabricante;  // the manufacturer's supplier code
  TSpeedButton* B_CodFabricante;
  TDBText* DBText1;  // RAZAO_SOCIAL_FABRICANTE
  TLabel* Label3;
  TDBEdit* DBEdit3;  // DESCONTO

  TF_Adicao_Importacao(TComponent* AOwner, const std::string& Nome, TAdicaoItem& Item);

  // The form's search of the manufacturer.
  virtual void B_CodFabricanteClick(TObject* Sender) = 0;
  // Only an active supplier is a manufacturer; its entity key is what the addition stores.
  // Anything else clears both, so the save refuses the addition.
  void DBEdtCodFabricanteExit(TObject* Sender);
  void DBEdtCodFabricanteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

protected:
  TAdicaoItem& item_;
};
