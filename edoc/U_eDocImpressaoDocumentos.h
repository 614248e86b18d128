#pragma once
// "Impressão de Documentos" of the trip papers: for the CT-e the manager put under key 16 of
// NORVA.CLAUSULA_IN, the subcontractor's service-provision contract and the declarations the
// service taker asks for (document models, each fed with its CT-e through key 17), the freight
// letter and the trip's fuel orders (the manager's own reports). The manager creates it
// without owner, shows it modally and releases it.
#include "framework/C_Print_Form5.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/check_controls.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
public:
  // One row per paper of a selected CT-e: "CO" contract, "DE" declaration, "CA" freight
  // letter, "AB" fuel orders; by CT-e, then kind.
  TQuery ppQ_Reports{"ppQ_Reports"};
  TDataSource ppDS_Reports{"ppDS_Reports", &ppQ_Reports};

  TCheckBox* chkContrato;
  TCheckBox* chkDeclaracao;
  TCheckBox* chkCartaFrete;
  TCheckBox* chkAbastecimento;

  std::filesystem::path DiretorioTemp;
  std::unique_ptr<TppReport> CurrentReport;
  // The copies of the run's office papers, open in the office program after a preview.
  std::vector<std::filesystem::path> DocOpenOffice;
  // "OPENOFFICE" or "NENHUM", fixed when the dialog opens.
  std::string Software;
  // The model papers produced in the current run.
  int cont = 0;

  explicit TF_eDocImpressaoDocumentos(TComponent* AOwner);
  ~TF_eDocImpressaoDocumentos() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;

  // The model's data queries "RBspd_" + name on data sources "RBds_" + name (the report's
  // pipelines "RBpp_" + name stand on them); a detail follows its master's current row.
  void CriaFonteDados(double ID);
  void LiberaFonteDados(double ID);
  void MesclaDocumentos(const std::filesystem::path& Arquivo);
  void FechaAplicativos();

  // The data query "RBspd_" + name of the model being produced, nullptr when absent.
  TQuery* FonteDados(const std::string& Nome) const;

private:
  struct TFonte {
    std::string Nome;
    std::string Master;  // the master query's name, empty for a top-level one
    std::unique_ptr<TQuery> Query;
    std::unique_ptr<TDataSource> DataSource;
  };
  std::vector<TFonte> fontes_;

  TCheckBox* Caixa(const std::string& tipo) const;
  void AtualizaDetalhes(const std::string& master);
  void RelatorioModelo(bool imprimir);
  void OfficeModelo(bool imprimir);
};

// "TF_eDocImpressaoDocumentos" for core's registry: the dialog shown modally and released.
TForm* MostraImpressaoDocumentosEDoc();
