/*
 * Collects texts into a character-grid job, then lays it out and sends it to a file, the preview
 * or the printer. Abrir starts the job, ImpF and Novapagina add to its last page, and Fechar ends
 * it; adding without an open job throws.
 */
#include "platform/report/rdprint.h"

#include "platform/report/report_devices.h"
#include "platform/report/report_error.h"

void TRDprint::Abrir() {
  // Replaces a job still open. The settings are copied here, so later changes to them don't touch
  // this job.
  job_.emplace();
  job_->Title = Titulo;
  job_->Setup = {TamanhoQteLinhas, TamanhoQteColunas, FonteTamanhoPadrao, TamanhoQteLPP};
  job_->Pages.emplace_back();
}

void TRDprint::Imp(int linha, int coluna, std::string_view texto) { ImpF(linha, coluna, texto, {}); }

void TRDprint::ImpF(int linha, int coluna, std::string_view texto, TFonte fonte) {
  if (!job_) throw EReportError("Nenhuma impressão aberta");
  // Out-of-grid positions and empty texts are dropped silently.
  if (linha < 1 || coluna < 1 || coluna > job_->Setup.Columns || texto.empty()) return;
  job_->Pages.back().Texts.push_back({linha, coluna, std::string(texto), fonte});
}

void TRDprint::Novapagina() {
  if (!job_) throw EReportError("Nenhuma impressão aberta");
  job_->Pages.emplace_back();
}

bool TRDprint::Setup() {
  TPrinterSetupChoice choice{printerName_, copies_, OpcoesPreview.Preview, fileName_};
  if (!ExecutePrinterSetup(choice)) {
    // Cancelling discards the open job, so a following Fechar prints nothing and ImpF throws.
    job_.reset();
    return false;
  }
  printerName_ = choice.PrinterName;
  copies_ = choice.Copies;
  fileName_ = choice.FileName;
  fileChosen_ = !fileName_.empty();
  OpcoesPreview.Preview = choice.Preview;
  return true;
}

void TRDprint::Fechar() {
  if (!job_) return;
  TCharGridDocument grid = std::move(*job_);
  // Closed before any output, so a throw below doesn't leave the job open. Empty pages at the end
  // are then dropped.
  job_.reset();
  while (!grid.Pages.empty() && grid.Pages.back().Texts.empty()) grid.Pages.pop_back();
  if (grid.Pages.empty()) return;
  NotifyCharGridClosed(grid);
  const TReportDocument document = LayoutCharGrid(grid);
  // A file name takes precedence over the preview.
  if (!fileName_.empty()) {
    PrintDocument(document, 1, {}, fileName_);
    if (fileChosen_) NotifyPrintFileWritten(fileName_);  // the clerk chose it in the set-up dialog
  } else if (OpcoesPreview.Preview)
    PreviewDocument(document);
  else
    PrintDocument(document, copies_, printerName_);
}
