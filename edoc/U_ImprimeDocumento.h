#pragma once
// "Impressão de Documentos": a document model of the user's document groups (a report template
// or a word-processor file), an input box per parameter it declares, and its preview or print;
// also without the dialog on screen, given the model and the parameter values.
#include "framework/C_Print_Form5.h"

#include "platform/db/data_source.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TF_ImprimeDocumento : public TF_Print_Form5 {
public:
  TQuery qryParametros{"qryParametros"};
  TQuery Q_Reports{"Q_Reports"};
  TDataSource ppDS_Reports{"ppDS_Reports", &Q_Reports};

  TLabel* Label1;
  TEdit* edtDocumento;
  TSpeedButton* btnDocumento;
  TLabel* lblDocumento;
  TGroupBox* gbParametros;

  std::string NovoDocumento;
  std::string AntigoDocumento;
  std::filesystem::path DiretorioTemp;
  std::unique_ptr<TppReport> CurrentReport;
  // The copies of the office model still open in the office program (its preview).
  std::vector<std::filesystem::path> DocOpenOffice;

  explicit TF_ImprimeDocumento(TComponent* AOwner);
  ~TF_ImprimeDocumento() override;

  void btnDocumentoClick(TObject* Sender);
  void edtDocumentoEnter(TObject* Sender);
  void edtDocumentoChange(TObject* Sender);
  void edtDocumentoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtDocumentoExit(TObject* Sender);
  void gbParametrosEnter(TObject* Sender);
  void B_VisualizaClick(TObject* Sender) override;
  void FormCreate(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);

  void VisualizaDocumentoSemTela(double ID, const TParams& Params, TObject* Sender);
  void ImprimeDocumentoSemTela(double ID, const TParams& Params, TObject* Sender);

  void MontaParametros(double ID);
  void CriaFonteDados(const std::string& Tipo, double ID);
  void AtribuiParametros(double ID);
  void LiberaFonteDados(double ID);
  void MesclaDocumentos(const std::filesystem::path& Arquivo, const std::string& Software, TObject* Sender, double ID);
  void FechaAplicativos();
  std::string ComandoPesquisa(double Documento, const std::string& Nome);

  // The data query "RBqry_" + name of the model loaded, nullptr when absent.
  TQuery* FonteDados(const std::string& Nome) const;

private:
  struct TFonte {
    std::unique_ptr<TQuery> Query;
    std::unique_ptr<TDataSource> DataSource;
    bool Pipeline = false;  // "RBpp_" + name stands on it (a report model)
    bool TopoDeLista = false;
  };
  // The model's data queries in creation order (top-level first).
  std::vector<std::pair<std::string, TFonte>> fontes_;

  double NumeroDocumento() const;
  void LimpaParametros();
  void Despacha(TObject* Sender, bool visualiza);
  void RelatorioModelo(bool visualiza);
  void OfficeModelo(TObject* Sender, bool visualiza);
  void GravaListasClausulaIn();
  void PesquisaParametro(const std::string& Nome);
  void PesquisaDescricao(const std::string& Nome);
  void PesquisaLista(const std::string& Nome);
  void ParametroKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void ParametroExit(TObject* Sender);
  void psqClick(TObject* Sender);
  void SemTela(double ID, const TParams& Params, TObject* Sender, bool visualiza);
};
