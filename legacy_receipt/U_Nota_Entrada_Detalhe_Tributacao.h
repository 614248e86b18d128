#pragma once
// One tax line of a note typed by hand (F_Nota_Entrada_Detalhe_Tributacao): ICMS or IPI with
// an exempt or other base. Automatic lines and the lines of a freight note are shown locked.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <functional>

class TDataSource;

class TF_Nota_Entrada_Detalhe_Tributacao : public TF_DetailGrid2 {
public:
  TPanel* PnlTributacao;
  TDBRadioGroup* rtipoimposto;
  TDBRadioGroup* cx;
  TLabel* Label1;
  TDBEdit* DBEdit1;  // base
  TLabel* Label2;
  TDBEdit* DBEdit2;  // rate
  TLabel* Label3;
  TDBEdit* DBEdit3;  // tax value
  TLabel* Label4;
  TDBEdit* DBEdit4;  // corresponding rate
  TLabel* Label5;
  TDBEdit* DBEdit5;  // remarks
  // The note's freight flag and the remark of the CFOP box for a tax and kind, from the
  // detail form that owns the lines.
  std::function<bool()> NotaDeFrete;
  std::function<Variant(double TipoImposto, double TipoTributacao)> ObservacaoDaNatureza;

  TF_Nota_Entrada_Detalhe_Tributacao(TComponent* AOwner, TDataSource* ds_grid_tributacao);

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void rtipoimpostoClick(TObject* Sender);
  void cxExit(TObject* Sender);
  void PnlTributacaoExit(TObject* Sender);
  void HabilitaDesabilita();
};
