#pragma once
// The item's cost-object dialog (F_NotasEntradaDetalheItemObjetoCustoDetalhe): one row of the
// item form's distribution (commitment, cost object, value; quantity and odometer for fuel).
// Created and released by the item form, opened by its "Modifica".
#include "framework/C_DetailGrid2.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"

#include <string>

class TF_NotasEntradaDetalheItem;

class TF_NotasEntradaDetalheItemObjetoCustoDetalhe : public TF_DetailGrid2 {
public:
  TQuery Q_ContaContabil{"Q_ContaContabil"};

  TLabel* Label4;
  TDBEdit* DBEdit3;      // VALOR
  TGroupBox* GroupBox1;  // "Destino"
  TLabel* Label2;
  TDBEdit* DBEdit2;  // CODIGO_EMPENHO
  TSpeedButton* b_empenho;
  TDBText* DBText2;
  TLabel* Label1;
  TDBEdit* DBEdit1;  // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_objeto_custo;
  TDBText* DBText1;
  TGroupBox* GroupBox2;  // "Frotas"
  TLabel* Label5;
  TDBEdit* DBEdit5;  // QUANTIDADE_COMBUSTIVEL
  TLabel* Label6;
  TDBEdit* DBEdit6;  // KM_ATUAL
  TLabel* LabelDistribuido;
  TDBText* DBTextDistribuido;
  TLabel* LabelADistribuir;
  TDBText* DBTextADistribuir;

  int plano_contas_unificado = 0;

  // `Item` is the item form whose distribution and totals the dialog edits and shows.
  TF_NotasEntradaDetalheItemObjetoCustoDetalhe(TComponent* AOwner, TF_NotasEntradaDetalheItem* Item);

  void FormShow(TObject* Sender) override;
  void verifica_conta_contabil(double codigo_empenho);
  void b_empenhoClick(TObject* Sender);
  void b_objeto_custoClick(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Atualiza_Valores();

private:
  TF_NotasEntradaDetalheItem* item_;
  TQuery& Custo() const;
  Variant Empresa() const;
  bool MetodoC() const;
  std::string SqlEmpenhos() const;
  std::string SqlObjetos() const;
};
