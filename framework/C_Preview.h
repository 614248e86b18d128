#pragma once
// The preview window: a report on screen with its page number, zoom and print. Callers set
// the report's device to Screen, create the preview with their form as owner, call Execute
// and release it afterwards:
//
//   ppReport1.DeviceType = TppDeviceType::Screen;
//   ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
//   preview->Execute(ppReport1);
//
// The module also installs TVisualizadorRelatorio as the report layer's previewer, so a
// report printed to the screen opens in this window too. The page itself is a page view
// (platform/ui), which the front-end draws.
#include "platform/report/document.h"
#include "platform/report/report_devices.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_view.h"

class TppReport;

class TF_Preview : public TForm {
public:
  TToolBar* ToolBar1;
  TSpeedButton* B_Primeira;
  TSpeedButton* B_Anterior;
  TEdit* EditPagina;
  TLabel* LabelPaginas;
  TSpeedButton* B_Proxima;
  TSpeedButton* B_Ultima;
  TComboBox* ComboZoom;
  TSpeedButton* B_Imprime;
  TSpeedButton* B_Sair;
  TPageView* PageView1;
  TPrintDialog* PrintDialog1;

  explicit TF_Preview(TComponent* AOwner);

  // Renders the report and shows it modally.
  void Execute(TppReport& Report);
  // Shows a document already rendered, modally.
  void ExecuteDocumento(TReportDocument Documento);

  const TReportDocument& Documento() const { return PageView1->Document(); }
  // 1-based; 0 for a document without pages.
  int PaginaAtual() const { return PageView1->Page(); }
  void MostraPagina(int Pagina);
  // Percent of the page's real size.
  int Zoom() const { return PageView1->Zoom(); }

  void B_PrimeiraClick(TObject* Sender);
  void B_AnteriorClick(TObject* Sender);
  void B_ProximaClick(TObject* Sender);
  void B_UltimaClick(TObject* Sender);
  void EditPaginaKeyPress(TObject* Sender, char32_t& Key);
  // PageDown, PageUp, Home and End move through the pages from anywhere but the zoom list.
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void ComboZoomChange(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);
  void B_SairClick(TObject* Sender);
};

// The print dialog over a rendered document: it chooses the printer or a PDF file, the pages
// and the copies, and the chosen pages go to that printer or are written to that file. False
// when the clerk cancels.
bool ImprimeComDialogo(const TReportDocument& documento, TPrintDialog& dialogo);

// The report layer's previewer of the module: each document opens in a TF_Preview, modally.
class TVisualizadorRelatorio : public TReportPreviewer {
public:
  void Preview(const TReportDocument& document) override;
};

// Installs the module's previewer; returns the one installed before.
TReportPreviewer* InstalaVisualizadorRelatorio();
