#pragma once
// One row of a note's cost distribution (F_Nota_Entrada_Detalhe_Custo): the commitment (or,
// with the unified chart, the ledger account), the cost object and the account the row's
// value goes to, each checked as it is left. It edits the detail form's Q_DistribuicaoCusto,
// whose own check runs when the row is stored.
#include "framework/C_DetailGrid2.h"

#include "platform/db/query.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <string>

class TF_Nota_Entrada_Detalhe;

class TF_Nota_Entrada_Detalhe_Custo : public TF_DetailGrid2 {
public:
  TQuery Q_ConsultaConta{"Q_ConsultaConta"};
  TQuery Q_ConsultaContaReferenciada{"Q_ConsultaContaReferenciada"};
  TQuery Q_ContaContabil{"Q_ContaContabil"};
  TGroupBox* GroupBox1;  // "Destino"
  TLabel* Label2;        // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit2;      // CODIGO_EMPENHO
  TSpeedButton* b_empenho;
  TDBText* DBText2;
  TLabel* Label1;
  TDBEdit* DBEdit1;  // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_ObjetoCusto;
  TDBText* DBText1;
  TPanel* Panel1;  // the account, hidden with the unified chart
  TLabel* Label3;
  TDBEdit* DBEdit3;  // CONTA
  TSpeedButton* b_ContaContabil;
  TDBText* DBText3;
  TPanel* Panel2;
  TLabel* Label4;
  TDBEdit* DBEdit4;  // VALOR
  TLabel* Label5;
  TDBText* DBText4;  // distributed
  TLabel* Label6;
  TDBText* DBText5;  // left to distribute

  int plano_contas_unificado = 0;
  // The field checks run only once the dialog has been shown; cleared before each change.
  bool vchecaFormShow = false;
  double new_conta = 0, old_conta = 0;
  std::string v_ConsultaConta;

  TF_Nota_Entrada_Detalhe_Custo(TComponent* AOwner, TF_Nota_Entrada_Detalhe* Detalhe);

  void FormShow(TObject* Sender) override;
  void verifica_conta_contabil(double codigo_empenho);
  void DBEdit2Enter(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void CampoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_empenhoClick(TObject* Sender);
  void b_ObjetoCustoClick(TObject* Sender);
  void b_ContaContabilClick(TObject* Sender);

private:
  TF_Nota_Entrada_Detalhe* detalhe_;
  TQuery& Linha() const;
  double Empresa() const;
  std::string Situacao() const;
  bool Alterou() const { return new_conta != old_conta; }
  int Referenciada() const;
  // The commitments (or accounts) the user may choose, as "Descrição" and the code.
  std::string SqlEmpenhos() const;
  // Verificacao: also inactive ones, with their ATIVO, to name why one is refused.
  std::string SqlObjetos(bool Verificacao = false) const;
  std::string SqlContas() const;
};
