#pragma once
// The freight dialog ("Rateio de Frete") of the older note detail: one goods-receipt note
// whose freight the current freight note carries, chosen by supplier and number. It edits
// the detail form's Q_Frete_Nota through its data source; the note it belongs to is the
// detail form's MainTable.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TDataSource;

class TF_Nota_Entrada_Frete : public TF_DetailGrid2 {
public:
  TLabel* Label1;
  TDBEdit* DBEdit1;  // supplier code
  TSpeedButton* b_fornecedor;
  TDBEdit* DBEdit3;  // supplier name
  TLabel* Label2;
  TDBEdit* DBEdit2;  // note number
  TSpeedButton* b_Nota;

  // Detalhe: the note detail form, whose MainTable is the freight note (read for its company).
  TF_Nota_Entrada_Frete(TComponent* AOwner, TDataSource* DS_Frete_Nota, TF_DetailGrid2* Detalhe);

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void b_fornecedorClick(TObject* Sender);
  void b_NotaClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // Sets the row's SEQUENCIAL_NOTA_ENTRADA from the typed supplier and number.
  void buscaNotaEntrada();

private:
  TQuery& Nota() const { return *detalhe_->MainTable; }
  TF_DetailGrid2* detalhe_;
};
