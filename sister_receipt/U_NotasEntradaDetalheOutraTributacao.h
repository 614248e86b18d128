#pragma once
// One other or withheld tax of the note (F_NotasEntradaDetalheOutraTributacao): the CFOP of one
// of the note's items, the tax type, its retention code when the type goes to the DIRF, base,
// rate, value and whether the note shows it. A return note's line is shown read only.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/check_controls.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"

class TDataSource;

class TF_NotasEntradaDetalheOutraTributacao : public TF_DetailGrid2 {
public:
  TPanel* PanelTopo;
  TLabel* Label5;
  TDBEdit* DBEdit5;  // CODIGO_NATUREZA_OPERACAO
  TSpeedButton* btnNatureza;
  TDBText* DBTextNatureza;
  TLabel* Label4;
  TDBEdit* DBEdit4;  // CODIGO_TIPO_IMPOSTO
  TSpeedButton* b_imposto;
  TDBText* DBTextImposto;
  TPanel* PanelCodigoRetencao;
  TLabel* Label6;
  TDBEdit* DBEdit6;  // CODIGO_RETENCAO
  TSpeedButton* b_CodigoRetencao;
  TDBText* DBTextRetencao;
  TPanel* PanelValores;
  TLabel* Label1;
  TDBEdit* DBEdit1;  // BASE_CALCULO
  TLabel* Label2;
  TDBEdit* DBEdit2;  // ALIQUOTA
  TLabel* Label3;
  TDBEdit* DBEdit3;           // IMPOSTO_CREDITADO
  TDBCheckBox* chkDestacado;  // DESTACADO

  // `OutraTributacao` is the note detail's other-taxes data source.
  TF_NotasEntradaDetalheOutraTributacao(TComponent* AOwner, TDataSource* OutraTributacao);

  void FormShow(TObject* Sender) override;
  void btnNaturezaClick(TObject* Sender);
  void b_impostoClick(TObject* Sender);
  void b_CodigoRetencaoClick(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void CampoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
  TQuery& Linha() const;
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheOutraTributacao* F_NotasEntradaDetalheOutraTributacao = nullptr;
