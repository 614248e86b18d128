#pragma once
// The editor of one statement mapping of a bank: the statement text and the bank-history codes
// used for its credits and its debits, each checked against its movement kind.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/buttons.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TDataSource;

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
public:
  TDataSource* DS_HistConcBanco;
  TDBEdit* edtDescricao;         // HISTORICO_CORRESPONDENTE
  TDBEdit* edtHistoricoCredito;  // CODIGO_HISTORICO_BANCARIO
  TSpeedButton* B_HistoricoCredito;
  TDBEdit* edtDescricaoCredito;  // DESC_HIST_CRE
  TDBEdit* edtHistoricoDebito;   // CODIGO_HISTORICO_BANCARIO_DEB
  TSpeedButton* B_HistoricoDebito;
  TDBEdit* edtDescricaoDebito;  // DESC_HIST_DEB
  TDBCheckBox* chkAtualizaExtrato;
  TDBRadioGroup* rgFormaBusca;

  TF_Banco_Detalhe_Extrato_Bancario(TComponent* AOwner, TDataSource* DS_HistConcBanco);

  void FormShow(TObject* Sender) override;
  void Novo() override;
  void edtHistoricoCreditoExit(TObject* Sender);
  void edtHistoricoDebitoExit(TObject* Sender);
  void B_HistoricoCreditoClick(TObject* Sender);
  void B_HistoricoDebitoClick(TObject* Sender);

private:
  // The bank histories of movement kind Tipo, searched by description; the chosen code goes
  // into the field and the field's exit check runs.
  void PesquisaHistorico(TDBEdit* Edit, const char* Campo, const char* Tipo);
  // The code's exit check for movement kind Tipo ("C" or "D"): an unknown code or one of the
  // other kind keeps the focus in the field; a good code brings its description.
  void ConfereHistorico(TDBEdit* Edit, const char* Campo, const char* Descricao, const char* Tipo);
};
