#pragma once
// One share of a payable title's cost allocation (F_Titulo_Pagar_Detalhe_Custo): its amount,
// its commitment (or accounting account with the unified chart), its cost object, an
// observation and an accounting history. Edits the detail form's Q_Custo_Titulo_Pagar; the
// checks every save must pass run in that dataset's before-post.
#include "framework/C_DetailGrid2.h"

#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
public:
  TQuery Q_ContaContabil{"Q_ContaContabil"};
  TLabel* Label1;
  TDBEdit* DBEdit1;      // VALOR
  TGroupBox* GroupBox1;  // "Destino"
  TLabel* Label3;        // "Empenho" / "Conta Contábil"
  TDBEdit* DBEdit3;
  TSpeedButton* b_empenho;
  TDBText* DBText2;
  TLabel* Label2;
  TDBEdit* DBEdit2;  // cost object
  TSpeedButton* b_objeto;
  TDBText* DBText1;
  TLabel* L_Conta_Contabil;
  TLabel* Label4;
  TDBMemo* DBMemo1;
  TPanel* Panelhistorico;
  TDBEdit* DBEdit4;
  TSpeedButton* btn_historico;
  TDBText* DBText4;
  TLabel* Label5;
  TDBText* DBText13;  // distributed
  TLabel* Label6;
  TDBText* DBText12;  // to distribute

  int plano_contas_unificado = 0;

  TF_Titulo_Pagar_Detalhe_Custo(TComponent* AOwner, TF_Titulo_Pagar_Detalhe* Detalhe);

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  void b_empenhoClick(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void b_objetoClick(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void btn_historicoClick(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void CampoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void verifica_conta_contabil(double codigo_empenho);

private:
  TDataSet& Linha() const;
  TF_Titulo_Pagar_Detalhe* detalhe_;
};
