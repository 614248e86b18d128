#pragma once
// One other or withheld tax of a note (F_Nota_Entrada_Detalhe_Outra_Tributacao): the tax
// type, its retention code when the type goes to the DIRF, base, rate and value; the value
// follows base and rate unless the clerk releases it.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TDataSource;

class TF_Nota_Entrada_Detalhe_Outra_Tributacao : public TF_DetailGrid2 {
public:
  TLabel* Label4;
  TDBEdit* DBEdit4;  // tax type
  TSpeedButton* b_imposto;
  TDBText* DBTextImposto;
  TPanel* PanelCodigoRetencao;
  TDBEdit* DBEdit5;  // retention code
  TSpeedButton* b_CodigoRetencao;
  TDBText* DBTextRetencao;
  TLabel* Label1;
  TDBEdit* DBEdit1;  // base
  TLabel* Label2;
  TDBEdit* DBEdit2;  // rate
  TLabel* Label3;
  TDBEdit* DBEdit3;  // value
  TDBCheckBox* chkLiberadoImposto;
  // The note the lines belong to (the detail form's record).
  TQuery* Nota = nullptr;
  double baseCalculo_Old = 0, baseCalculo_New = 0, aliquota_Old = 0, aliquota_New = 0;

  TF_Nota_Entrada_Detalhe_Outra_Tributacao(TComponent* AOwner, TDataSource* DS_Outra_Tributacao);

  void FormShow(TObject* Sender) override;
  void DBEdit4Exit(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void chkLiberadoImpostoClick(TObject* Sender);

private:
  bool NotaFechada() const;
};
