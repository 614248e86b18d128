#pragma once
// The dialog of one customer-return item (F_NotasEntradaDetalheItemDevolucao): edits the
// current row of the note detail's Q_Item_Devolucao, opened by the return tab's "Modifica"
// through AlteraRegistro. Created by the note detail with the form and released with it.
// Declared here: the edits the detail's post checks of a return item point at and the tax
// recomputation by the sales-side rules (Calcula_Impostos).
#include <map>
#include <string>

#include "framework/C_DetailGrid2.h"
#include "platform/db/query.h"

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

class TDataSource;

class TF_NotasEntradaDetalheItemDevolucao : public TF_DetailGrid2 {
public:
  TPanel* Panel1;
  TDBEdit* DBEdit1;  // product
  TSpeedButton* b_produto;
  TDBText* DBText2;
  TDBEdit* DBEdit3;  // quantity
  TDBEdit* DBEdit4;  // unit price
  TDBEdit* DBEdit2;  // weight
  TDBEdit* DBEdit7;  // unit
  TDBText* DBText1;  // total
  TGroupBox* GroupBoxTributacao;
  TDBEdit* DBEditCFOP;
  TSpeedButton* btn_cfop;
  TDBText* DBText5;
  TDBEdit* DBEdit5;  // NCM
  TDBEdit* DBEditSeguro;
  TDBEdit* DBEditFrete;
  TPageControl* PageControl1;
  TTabSheet* tbsIcms;
  TDBEdit* DBEdtSTributariaICMS;
  TSpeedButton* btn_STributaria;
  TDBEdit* DBEdtAliquotaICMS;
  TDBEdit* DBEdtReducaoICMS;
  TDBEdit* DBEdtBCICMS;
  TDBEdit* DBEdtValorICMS;
  TDBEdit* edtIcmsDiferido;
  TTabSheet* tbsIcmsSt;
  TDBEdit* DBEdtReducaoICMSST;
  TDBEdit* DBEdtBCICMSST;
  TDBEdit* DBEdtValorICMSST;
  TDBEdit* DBEdtAliquotaICMSST;
  TTabSheet* tbsIpi;
  TDBEdit* DBEditSTributariaIPI;
  TSpeedButton* Btn_STributariaIPI;
  TDBEdit* DBEdtAliquotaIPI;
  TDBEdit* DBEdtBCIPI;
  TDBEdit* DBEdtValorImpostoIPI;
  TTabSheet* tbsPisCofins;
  TDBEdit* DBEdit49;  // credit base
  TSpeedButton* b_base_credito;
  TDBText* DBText14;
  TDBEdit* DBEdit50;  // credit type
  TSpeedButton* b_tipo_credito;
  TDBText* DBText15;
  TDBEdit* DBEdit51;  // PIS/COFINS situation
  TSpeedButton* b_sit_pis_cofins;
  TDBEdit* DBEdit52;  // PIS/COFINS base
  TDBEdit* DBEdit53;  // PIS rate
  TDBEdit* DBEdit56;  // PIS value
  TDBEdit* DBEdit54;  // COFINS rate
  TDBEdit* DBEdit57;  // COFINS value

  // The CFOP's PIS (3) and COFINS (4) observations that apply to the note's customer and
  // the item's fiscal classification.
  TQuery Q_AliquotaPisCofins{"Q_AliquotaPisCofins"};

  // The line of business of the current company, read at show.
  std::string ramoAtividade;

  // `Itens` is the detail's DS_Item_Devolucao.
  TF_NotasEntradaDetalheItemDevolucao(TComponent* AOwner, TDataSource* Itens);

  // Recomputes the edited row's taxes; the switches say which groups of fields it writes
  // (ICMS, ICMS-ST, IPI, PIS, COFINS). The total is always written.
  void Calcula_Impostos(bool icms, bool icms_st, bool ipi, bool pis, bool cofins);

  // In edit state only: the total by quantity, or by weight for a meat-packer's KG item,
  // rounded to cents half to even.
  void Valor_Total();

  void FormShow(TObject* Sender) override;

  // Exits (and the entries that remember a field's text).
  void DBEdit1Exit(TObject* Sender);  // product
  void DBEdit3Exit(TObject* Sender);  // quantity and weight
  void DBEdit4Exit(TObject* Sender);  // unit price
  void DBEditCFOPEnter(TObject* Sender);
  void DBEditCFOPExit(TObject* Sender);
  void DBEdtSTributariaICMSEnter(TObject* Sender);
  void DBEdtSTributariaICMSExit(TObject* Sender);
  void DBEdtAliquotaICMSEnter(TObject* Sender);
  void DBEdtAliquotaICMSExit(TObject* Sender);
  void edtIcmsDiferidoExit(TObject* Sender);
  void DBEditSTributariaIPIEnter(TObject* Sender);
  void DBEditSTributariaIPIExit(TObject* Sender);
  void DBEdit49Exit(TObject* Sender);
  void DBEdit50Exit(TObject* Sender);
  void DBEdit51Exit(TObject* Sender);
  void DBEdit53Exit(TObject* Sender);

  // Searches (U_NotasEntradaDetalheItemDevolucao_Pesquisas.cpp); F3 in a code edit clicks its
  // button, the NCM edit the CFOP's.
  void CampoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_produtoClick(TObject* Sender);
  void btn_cfopClick(TObject* Sender);
  void btn_STributariaClick(TObject* Sender);
  void Btn_STributariaIPIClick(TObject* Sender);
  void b_base_creditoClick(TObject* Sender);
  void b_tipo_creditoClick(TObject* Sender);
  void b_sit_pis_cofinsClick(TObject* Sender);

private:
  TDataSource* itens_;
  // Remembered across openings: the dialog is created once.
  double CFOP_Old = 0;
  std::string sit_trib_Old, sit_trib_New, sit_trib_IPI_Old, sit_trib_IPI_New;
  double aliq_Old = 0, aliq_New = 0;
  // The text of an edit when it was entered, per edit that recomputes only on a change.
  std::map<const TDBEdit*, std::string> entrada_;

  void DeclaraImpostos();
  TDataSet& Item() const;
  // Remembers the edit's text on entering; recomputes when it differs on leaving.
  void LembraEntrada(TObject* Sender);
  void RecalculaSeMudou(TObject* Sender, bool todos);
  // An edit closed to the clerk until its tax applies.
  static void FechaCampo(TDBEdit* e);
  void Habilita_Impostos(const std::string& icms, const std::string& ipi, const std::string& pis);
  void Habilita_Impostos();
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheItemDevolucao* F_NotasEntradaDetalheItemDevolucao = nullptr;
