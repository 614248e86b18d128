#pragma once
// The editor of one row of a bar-code type's field map: which stretch of the code fills which
// column of the payment-modality row.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/buttons.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <string>

class TDataSource;

class TF_Config_Boleto : public TF_DetailGrid2 {
public:
  TDataSource* DS_Config_Boleto;
  TDBEdit* edtOrdem;  // ORDEM
  TDBEdit* edtCampo;  // NOME_CAMPO
  TSpeedButton* B_PesquisaCampo;
  TDBEdit* edtDescricao;  // DESCRICAO
  TDBEdit* edtPosicao;    // POSICAO
  TDBEdit* edtTamanho;    // TAMANHO
  TDBRadioGroup* rgTipo;  // TIPO

  TF_Config_Boleto(TComponent* AOwner, TDataSource* DS_Config_Boleto);

  void edtCampoExit(TObject* Sender);
  void B_PesquisaCampoClick(TObject* Sender);
  // A column of the payment-modality table, by the data dictionary.
  bool NomeCampoValido(const std::string& NomeCampo);
};
