#pragma once
// One note whose freight the current freight note carries (F_NotasEntradaFrete, "Rateio de
// Frete"): chosen by supplier and number within the freight note's company. The link row
// keeps the two notes' keys.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/db_edits.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"

class TDataSource;

class TF_NotasEntradaFrete : public TF_DetailGrid2 {
public:
  TLabel* Label1;
  TDBEdit* DBEdit1;  // CODIGO_FORNECEDOR
  TSpeedButton* b_fornecedor;
  TDBText* DBText1;  // RAZAO_SOCIAL
  TLabel* Label2;
  TDBEdit* DBEdit2;  // NOTA_ENTRADA

  // `Frete` is the note detail's freight-link data source.
  TF_NotasEntradaFrete(TComponent* AOwner, TDataSource* Frete);

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void b_fornecedorClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // The row's SEQUENCIAL_NOTA_ENTRADA from the typed number and supplier in the company;
  // refuses (the row stays in edit) when no note matches.
  void ObtemSequencialNota();
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaFrete* F_NotasEntradaFrete = nullptr;
