#pragma once
// One row of the note's financial distribution (F_NotasEntradaDetalheCusto): commitment, cost
// object, account and value, with their lookups and exit checks. With the unified chart the
// commitment is itself an account, which decides the cost object; otherwise commitments,
// cost objects and accounts are separate and linked per company.
#include "framework/C_DetailGrid2.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"

class TF_NotasEntradaDetalheCusto : public TF_DetailGrid2 {
public:
  TQuery Q_ContaContabil{"Q_ContaContabil"};
  TQuery Q_ConsultaConta{"Q_ConsultaConta"};

  TLabel* Label2;
  TDBEdit* DBEdit2;  // commitment
  TSpeedButton* b_empenho;
  TDBText* DBText2;
  TLabel* Label1;
  TDBEdit* DBEdit1;  // cost object
  TSpeedButton* b_ObjetoCusto;
  TDBText* DBText1;
  TPanel* pnlConta;
  TLabel* Label3;
  TDBEdit* DBEdit3;  // account
  TSpeedButton* b_ContaContabil;
  TDBText* DBText3;
  TLabel* Label4;
  TDBEdit* DBEdit4;  // value

  int plano_contas_unificado = 0;
  // Exit checks run only while this is true; a modification clears it so that the focus the
  // showing moves runs no check.
  bool vchecaFormShow = true;

  // `Distribuicao` is the note detail's distribution data source, which the edits show.
  TF_NotasEntradaDetalheCusto(TComponent* AOwner, TDataSource* Distribuicao);

  void FormShow(TObject* Sender) override;
  void verifica_conta_contabil(double codigo_empenho);
  void b_empenhoClick(TObject* Sender);
  void b_ObjetoCustoClick(TObject* Sender);
  void b_ContaContabilClick(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
  TQuery& Custo() const;
  Variant Empresa() const;
  // The account Q_ConsultaConta finds for the commitment and cost object, written into the
  // row and checked.
  void ContaDaConsulta();
  std::string SqlEmpenhos() const;
  std::string SqlObjetos() const;
};

// Created by the note detail with the form and released with it.
inline TF_NotasEntradaDetalheCusto* F_NotasEntradaDetalheCusto = nullptr;
