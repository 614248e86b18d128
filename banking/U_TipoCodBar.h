#pragma once
// The editor of one bar-code type of a bank: its description, whether it is the bank's
// default, and its field map grouped by the kind of code each row reads.
#include "banking/U_Config_Boleto.h"
#include "framework/C_DetailGrid2.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"

class TF_TipoCodBar : public TF_DetailGrid2 {
public:
  TDataSource* DS_TipoCodBar;
  TUpdateSQL Upd_Config_Boleto{"Upd_Config_Boleto"};
  TQuery Q_Config_Boleto{"Q_Config_Boleto"};
  TDataSource DS_Config_Boleto{"DS_Config_Boleto", &Q_Config_Boleto};
  // The kinds the map has rows of, the groups of the grid.
  TQuery Q_TipoConfig{"Q_TipoConfig"};
  TDataSource DS_TipoConfig{"DS_TipoConfig", &Q_TipoConfig};
  TPanel* Panel1;
  TDBEdit* edtCodigo;      // ID_TIPO_CODBAR
  TDBEdit* edtDescricao;   // DESCRICAO
  TDBCheckBox* chkPadrao;  // CODIGO_BARRA_PADRAO
  TDBGrid* GridConfig;
  TDBGrid* GridConfigDet;
  TPanel* Panel2;
  TButton* B_Adiciona;
  TButton* B_Modifica;
  TButton* B_Exclui;
  TF_Config_Boleto* F_Config_Boleto = nullptr;

  TF_TipoCodBar(TComponent* AOwner, TDataSource* DS_TipoCodBar);

  void FormShow(TObject* Sender) override;
  void ChamaCadastroConfigBoleto(TObject* Sender);
  void Q_Config_BoletoAfterInsert(TDataSet& DataSet);
  void Q_Config_BoletoBeforePost(TDataSet& DataSet);

private:
  // Reopens the map of the edited type with its groups, all of them expanded.
  void AbreConfiguracao();
};
