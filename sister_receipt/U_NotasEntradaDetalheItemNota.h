#pragma once
// The dialog of one described NF-e item of a livestock note (F_NotasEntradaDetalheItemNota): edits the current row of
// the note detail's Q_ItemNotaServico, opened by its tab's "Modifica" through AlteraRegistro, whose commit hook
// rebuilds the note's tax lines. Created by the note detail with the form and released with it. The tax edits follow
// their situations; the values are recomputed unrounded from the total.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

class TDataSource;
class TDataSet;

class TF_NotasEntradaDetalheItemNota : public TF_DetailGrid2 {
public:
  TPanel* Panel1;
  TDBEdit* DBEdit1;
  TDBEdit* DBEdit2;
  TSpeedButton* SpeedButton1;
  TDBText* DBText2;
  TDBEdit* DBEdit3;
  TDBEdit* DBEdit4;
  TDBEdit* DBEdit5;
  TDBText* DBText1;
  TDBEdit* DBEdit11;
  TSpeedButton* b_classificacao_fiscal;
  TDBText* DBText13;
  TDBEdit* DBEdit12;
  TDBText* txtCfop;
  TPageControl* pcTrbutacao;
  TTabSheet* tbsIcms;
  TDBEdit* DBEdit9;
  TSpeedButton* SpeedButton2;
  TDBText* DBText3;
  TDBEdit* DBEdit6;
  TDBEdit* DBEdit7;
  TDBEdit* dbeValorIcms;
  TDBEdit* Edt_IcmsDiferido;
  TTabSheet* tbsIpi;
  TDBEdit* DBEdit10;
  TSpeedButton* SpeedButton3;
  TDBText* DBText4;
  TDBEdit* DBEdit8;
  TDBEdit* dbeValorIpi;
  TTabSheet* tbsPisCofins;
  TDBEdit* dbeBaseCreditoPisCofins;
  TSpeedButton* btnBaseCreditoPisCofins;
  TDBText* txtDescBaseCreditoPisCofins;
  TDBEdit* dbeTipoCreditoPisCofins;
  TSpeedButton* btnTipoCreditoPisCofins;
  TDBText* txtDescTipoCreditoPisCofins;
  TDBEdit* dbeSituacaoTributariaPisCofins;
  TSpeedButton* btnSituacaoTributariaPisCofins;
  TDBText* txtDescSituacaoTributariaPisCofins;
  TDBEdit* dbeBaseCalculoPisCofins;
  TDBEdit* dbeAliquotaPis;
  TDBEdit* dbeAliquotaCofins;
  TDBEdit* dbeCreditoPresumidoPisCofins;
  TDBEdit* dbeValorPis;
  TDBEdit* dbeValorCofins;

  // `Itens` is the detail's DS_ItemNotaServico.
  TF_NotasEntradaDetalheItemNota(TComponent* AOwner, TDataSource* Itens);

  void FormShow(TObject* Sender) override;
  void DBEdit3Exit(TObject* Sender);   // quantity, weight and unit price: the total
  void DBEdit2Exit(TObject* Sender);   // unit
  void DBEdit11Exit(TObject* Sender);  // fiscal classification
  void DBEdit9Exit(TObject* Sender);   // ICMS situation
  void DBEdit6Exit(TObject* Sender);   // ICMS rate and deferral: the ICMS value
  void DBEdit10Exit(TObject* Sender);  // IPI situation
  void DBEdit8Exit(TObject* Sender);   // IPI rate: the IPI value
  void dbeBaseCreditoPisCofinsExit(TObject* Sender);
  void dbeTipoCreditoPisCofinsExit(TObject* Sender);
  void dbeSituacaoTributariaPisCofinsExit(TObject* Sender);
  void dbeAliquotaPisExit(TObject* Sender);  // PIS and COFINS rates: their values
  void verifica_situacao_pis_cofins(double Situacao);
  void pcTrbutacaoChange(TObject* Sender);

  // Lookups (U_NotasEntradaDetalheItemNota_Pesquisas.cpp); F3 in a code edit clicks its button.
  void CampoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SpeedButton1Click(TObject* Sender);  // unit
  void SpeedButton2Click(TObject* Sender);  // ICMS situation
  void SpeedButton3Click(TObject* Sender);  // IPI situation
  void b_classificacao_fiscalClick(TObject* Sender);
  void btnBaseCreditoPisCofinsClick(TObject* Sender);
  void btnTipoCreditoPisCofinsClick(TObject* Sender);
  void btnSituacaoTributariaPisCofinsClick(TObject* Sender);

private:
  TDataSource* itens_;
  TDataSet& Item() const;
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheItemNota* F_NotasEntradaDetalheItemNota = nullptr;
