#pragma once
// The layout editor: the layout's code and description, and the template's designer over the
// data the invoice print feeds it (the manager's header and item queries and the IVA
// retention voucher). Each save of the template is committed at once.
#include "framework/C_DetailGrid5.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <memory>

class TReportDesigner;

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
public:
  TUpdateSQL ppUpd_Reports{"ppUpd_Reports"};
  TQuery ppQ_Reports{"ppQ_Reports"};
  TDataSource ppDS_Reports{"ppDS_Reports", &ppQ_Reports};
  TQuery Q_NotaFiscal{"Q_NotaFiscal"};
  TDataSource DS_NotaFiscal{"DS_NotaFiscal", &Q_NotaFiscal};
  TQuery Q_ItemNota{"Q_ItemNota"};
  TDataSource DS_ItemNota{"DS_ItemNota", &Q_ItemNota};
  TQuery Q_Imprime_Comprovante_Retencao{"Q_Imprime_Comprovante_Retencao"};
  TDataSource DS_Imprime_Comprovante_Retencao{"DS_Imprime_Comprovante_Retencao", &Q_Imprime_Comprovante_Retencao};

  TLabel* lblCodigo;
  TDBEdit* DBEditCodigo;
  TLabel* lblDescricao;
  TDBEdit* DBEditDescricao;
  TGroupBox* gbLayout;
  TButton* B_AbrirArquivo;

  // The designer, alive while its window is open.
  TReportDesigner* RB_Designer = nullptr;
  // The report being designed, replaced at every opening.
  std::unique_ptr<TppReport> CurrentReport;
  // The pipelines "RBpp_" + name offered to the designer, rebuilt at every opening.
  std::unique_ptr<TppPipelines> Pipelines;

  TF_LayoutNotaFiscalDetalhe(TComponent* AOwner, TDataSource* DS_Layout);

  void B_AbrirArquivoClick(TObject* Sender);
  void DesignReport();
  void LoadReport();
  void NewReport();
  void DestroiFonteDados();
  void AtualizaQuerysReport();
  void DesignerClose(TObject* Sender, TCloseAction& Action);
  void ppQ_ReportsAfterPost(TDataSet& DataSet);
  void FormClose(TObject* Sender, TCloseAction& Action) override;

private:
  TDataSource* dsLayout_;
};
