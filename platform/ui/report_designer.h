#pragma once
// The report designer: a window over a banded report that lists its bands and elements,
// edits the chosen element's place, size, text, pipeline and field, font size and format,
// adds texts, data texts, lines and shapes to the chosen band, deletes elements, shows the
// page as it prints, and saves the template to a file. Every change marks the report
// modified; the owner decides in OnClose what to do with a modified report (caNone keeps
// the window open).
//
//   TReportDesigner* designer = NewComponent<TReportDesigner>(this);
//   designer->SetReport(&relatorio, &pipelines);
//   designer->OnClose = Bind(this, &TF_X::DesignerClose);
//   designer->ShowModal();
#include "platform/report/report_template.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_view.h"

#include <string>
#include <vector>

class TReportDesigner : public TForm {
public:
  explicit TReportDesigner(TComponent* owner);

  TPanel* pnlFerramentas;
  TButton* btnNovoTexto;
  TButton* btnNovoCampo;
  TButton* btnNovaLinha;
  TButton* btnNovaForma;
  TButton* btnExcluir;
  TButton* btnSalvarArquivo;
  TPanel* pnlEstrutura;
  TListView* lvEstrutura;  // one row per band, then its elements indented
  TPanel* pnlPropriedades;
  TLabel* lblPropriedades;
  TEdit* edtLeft;
  TEdit* edtTop;
  TEdit* edtWidth;
  TEdit* edtHeight;
  TEdit* edtTexto;  // caption, memo lines (" | " between them) or band height
  TComboBox* cmbPipeline;
  TComboBox* cmbCampo;
  TEdit* edtFonte;    // font size in points
  TEdit* edtFormato;  // display format of a data text or system variable
  TButton* btnAplicar;
  TPageView* pvPagina;
  TSaveDialog* dlgSalvar;

  // The report to design and the pipelines its data texts may use (neither owned).
  void SetReport(TppReport* report, const TppPipelines* pipelines);
  TppReport* Report() const { return report_; }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  bool AllowSaveToFile = true;

  // The structure's row of the chosen element or band (-1: none).
  int Selection() const { return lvEstrutura->ItemIndex(); }
  TppBand* SelectedBand() const;
  TppElement* SelectedElement() const;
  // Rebuilds the structure list and redraws the page.
  void Refresh();

  void lvEstruturaSelectItem(TObject* Sender);
  void btnAplicarClick(TObject* Sender);
  void btnNovoTextoClick(TObject* Sender);
  void btnNovoCampoClick(TObject* Sender);
  void btnNovaLinhaClick(TObject* Sender);
  void btnNovaFormaClick(TObject* Sender);
  void btnExcluirClick(TObject* Sender);
  void btnSalvarArquivoClick(TObject* Sender);
  void cmbPipelineChange(TObject* Sender);

private:
  struct TLinha {
    TppBand* banda;
    TppElement* elemento;  // nullptr: the band's own row
  };
  void Adiciona(TppElement* elemento);
  void MostraPropriedades();
  void ListaCampos();
  std::string NovoNome(const std::string& prefixo) const;

  TppReport* report_ = nullptr;
  const TppPipelines* pipelines_ = nullptr;
  std::vector<TLinha> linhas_;
  bool modified_ = false;
};
