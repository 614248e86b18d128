#pragma once
// The common part of the dialogs that place one element of a cheque: its line and its column
// on the bank's row of the list form. Created for one click and released after it.
#include "framework/C_Single_Form.h"

#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TDataSource;

class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
public:
  TDataSource* DS_Banco;
  TLabel* Label1;
  TDBEdit* edtLinha;
  TLabel* Label2;
  TDBEdit* edtColuna;

  // Nome and Caption are the dialog's; Linha and Coluna the bank columns of its element.
  TF_Detalhe_Banco_Cheque(TComponent* AOwner, TDataSource* DS_Banco, const char* Nome, const char* Caption,
                          const char* Linha, const char* Coluna);

  void FormShow(TObject* Sender) override;
  // The focus leaves the edit first, so that a number just typed reaches the field.
  void B_SairClick(TObject* Sender) override;
  void NumeroKeyPress(TObject* Sender, char32_t& Key);
};
