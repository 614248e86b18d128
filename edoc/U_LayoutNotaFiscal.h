#pragma once
// The invoice print layouts (NORVA_FIS.LAYOUT_NOTA_FISCAL): the list of their codes and
// descriptions, its record form (the template's designer) created once, and the paper forms
// that conventional invoices print on, kept per printer in the user's settings.
#include "framework/C_EntryGrid5.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/db_grid.h"

#include <string>

class TF_LayoutNotaFiscalDetalhe;

class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
public:
  TUpdateSQL Upd_LayoutNotaFiscal{"Upd_LayoutNotaFiscal"};
  TQuery Q_LayoutNotaFiscal{"Q_LayoutNotaFiscal"};
  TDataSource DS_LayoutNotaFiscal{"DS_LayoutNotaFiscal", &Q_LayoutNotaFiscal};
  TDBGrid* cxGrid1;
  TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe = nullptr;

  explicit TF_LayoutNotaFiscal(TComponent* AOwner);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void MainTableAfterInsert(TDataSet& DataSet);
  void B_NovoClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;

  // Defines the paper form of ax by ay centimetres on the current printer, replacing one of
  // that name, and selects it for the jobs that follow.
  void SetCustomForm(const std::string& FormName, int ax, int ay);
  // Makes the named form the current printer's default paper.
  void SetFormToPrinter(const std::string& FormName);
};
