#pragma once
// The dialog of one customer-return item (F_NotasEntradaDetalheItemDevolucao): edits the
// current row of the note detail's Q_Item_Devolucao, opened by the return tab's "Modifica"
// through AlteraRegistro. Created by the note detail with the form and released with it.
// Declared here: the edits the detail's post checks of a return item point at; the
// dialog's own exits, searches and tax calculation come with the area that builds them.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

class TDataSource;

class TF_NotasEntradaDetalheItemDevolucao : public TF_DetailGrid2 {
public:
  TPanel* Panel1;
  TDBEdit* DBEdit1;  // product
  TDBText* DBText2;
  TDBEdit* DBEdit3;  // quantity
  TDBEdit* DBEdit4;  // unit price
  TDBEdit* DBEdit2;  // weight
  TDBText* DBText1;  // total
  TGroupBox* GroupBoxTributacao;
  TDBEdit* DBEditCFOP;
  TDBText* DBText5;
  TDBEdit* DBEdit5;  // NCM
  TDBEdit* DBEditSeguro;
  TDBEdit* DBEditFrete;
  TPageControl* PageControl1;
  TTabSheet* tbsIcms;
  TDBEdit* DBEdtSTributariaICMS;
  TDBEdit* DBEdtAliquotaICMS;
  TDBEdit* DBEdtValorICMS;
  TDBEdit* edtIcmsDiferido;
  TTabSheet* tbsIpi;
  TDBEdit* DBEditSTributariaIPI;
  TDBEdit* DBEdtAliquotaIPI;
  TDBEdit* DBEdtValorImpostoIPI;
  TTabSheet* tbsPisCofins;
  TDBEdit* DBEdit49;  // credit base
  TDBText* DBText14;
  TDBEdit* DBEdit50;  // credit type
  TDBText* DBText15;
  TDBEdit* DBEdit51;  // PIS/COFINS situation
  TDBEdit* DBEdit53;  // PIS rate
  TDBEdit* DBEdit56;  // PIS value
  TDBEdit* DBEdit54;  // COFINS rate
  TDBEdit* DBEdit57;  // COFINS value

  // `Itens` is the detail's DS_Item_Devolucao.
  TF_NotasEntradaDetalheItemDevolucao(TComponent* AOwner, TDataSource* Itens);
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheItemDevolucao* F_NotasEntradaDetalheItemDevolucao = nullptr;
