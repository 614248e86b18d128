#pragma once
// One line of the note's tax summary (F_NotasEntradaDetalheTributacao): tax type, taxation
// kind, base, rate, value and corresponding rate as the server built them, and the
// observation, which is what the clerk changes. The note detail opens it by "M&odifica".
#include "framework/C_DetailGrid5.h"

#include "platform/ui/check_controls.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TDataSource;

class TF_NotasEntradaDetalheTributacao : public TF_DetailGrid5 {
public:
  TPanel* PnlTributacao;
  TDBRadioGroup* cxDBRadioGroup1;  // CODIGO_TIPO_IMPOSTO
  TDBRadioGroup* cx;               // CODIGO_TIPO_TRIBUTACAO
  TLabel* Label1;
  TDBEdit* DBEdit6;  // BASE_CALCULO
  TLabel* Label2;
  TDBEdit* DBEdit7;  // ALIQUOTA
  TLabel* Label3;
  TDBEdit* DBEdit8;  // IMPOSTO_CREDITADO
  TLabel* Label4;
  TDBEdit* DBEdit9;  // ALIQUOTA_ICMS_CORRESP
  TLabel* Label5;
  TDBEdit* DBEdit10;  // OBSERVACOES

  double nota_devolucao = 0;  // 1 = a return note: only the observation changes

  // `Tributacao` is the note detail's tax-summary data source.
  TF_NotasEntradaDetalheTributacao(TComponent* AOwner, TDataSource* Tributacao);

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void cxDBRadioGroup1Click(TObject* Sender);
  void cxClick(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheTributacao* F_NotasEntradaDetalheTributacao = nullptr;
