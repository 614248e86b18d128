#pragma once
// The record form of one row of an item's financial distribution, which both item forms
// open: amount, account or commitment, cost object, asset, fuel and odometer, service order.
// Each item form derives it under its own name, makes it once without owner and opens it on
// its Q_Objeto_Custo_Empenho; what it needs of the item form is the shared distribution page
// (TDistribuicaoItem). The row checks run there when the row is posted.
#include "framework/C_DetailGrid2.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <string>

class TDistribuicaoItem;

class TF_Objeto_Custo_Detalhe : public TF_DetailGrid2 {
public:
  TQuery Q_INFORMAR_EQUIPAMENTO{"Q_INFORMAR_EQUIPAMENTO"};
  TQuery Q_ObjCusto{"Q_ObjCusto"};
  TQuery Q_ContaContabil{"Q_ContaContabil"};

  TGroupBox* GroupBox1;
  TLabel* Label2;
  TDBEdit* DBEdit2;
  TSpeedButton* b_empenho;
  TDBText* DBText2;
  TLabel* Label1;
  TDBEdit* DBEdit1;
  TSpeedButton* b_objeto_custo;
  TDBText* DBText1;
  TLabel* Label5;
  TDBEdit* DBEdit4;
  TSpeedButton* b_equipamento;
  TDBText* DBText5;
  TGroupBox* gpbFrotas;
  TDBEdit* edtQuantidadeComb;
  TDBEdit* edtKMAtual;
  TGroupBox* grpManutencaoIndustrial;
  TDBEdit* DBEditQTOS;
  TDBEdit* DBEditNROS;
  TSpeedButton* b_pesquisaOrdemServicoFrotas;
  TDBText* DBTextDescOS;
  TPanel* PNtopo;
  TDBText* DBText3;
  TDBText* DBText4;
  TDBEdit* DBEdit3;
  TGroupBox* gpOrdemServicoFrotas;
  TDBEdit* DBEdit5;
  TDBEdit* DBEdit6;
  TSpeedButton* b_OrdemServicoFrotas;
  TDBText* DBText6;

  int plano_contas_unificado = 0;

  // Item: the item form's distribution page (its rows, totals, note and item).
  TF_Objeto_Custo_Detalhe(TComponent* AOwner, const std::string& nome, TDistribuicaoItem& Item);

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void b_empenhoClick(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_objeto_custoClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_equipamentoClick(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void DBEdit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_pesquisaOrdemServicoFrotasClick(TObject* Sender);
  void DBEditNROSExit(TObject* Sender);
  void DBEditNROSKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_OrdemServicoFrotasClick(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit6KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit3Exit(TObject* Sender);

  void Atualiza_Valores();
  void verifica_conta_contabil(double codigo_empenho);

  // The account mode: A direct application, B unified chart, C the user's commitments.
  char ModoConta();
  // The selection of the allowed accounts of the current mode: by the search words
  // (Pesquisa) or by the typed code.
  std::string SqlContas(bool Pesquisa);
  // The allowed cost objects: by the search words or by the typed code.
  std::string SqlObjetosCusto(bool Pesquisa);
  // The unified-chart account rule (the commitment search and exit, and the row check):
  // by the search words or by the code; the referenced-note clause 2 of the note's company
  // only (EmpresaPropria) or also of its head company.
  static std::string SqlContaPlanoUnificado(int Referenciada, bool Pesquisa, bool EmpresaPropria);
  static std::string RestricaoNotaReferenciada(int Referenciada, const std::string& Conta, bool EmpresaPropria);

protected:
  // What the item form being edited hands over.
  TDistribuicaoItem& Item;
  TQuery& Linha();  // the distribution row
  TQuery& Nota();
  TDataSet& ItemEditado();
  TQuery& TotalCusto();
  TQuery& ViagemDespesa();  // the trip expense the row came from, if any
  bool MaterialFamiliaCombustivel();
  bool AplicacaoDireta();  // the item form's direct-application box
  int NotaReferenciada();
  // The note's industrial service orders (of any order number), opened.
  TQuery& OrdensServicoIndustriais();

private:
  // Binds the parameters a selection of this form uses that the query has.
  void Vincula(TQuery& q);
};
